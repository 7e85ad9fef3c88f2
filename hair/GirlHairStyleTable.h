// The girl's hair style in numbers: the ten styles of the style pop-up and what each gives at the
// end, the hair pictures of every stage in the picked colour, and the five comb sub-steps.
#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace girlhairstyle {

constexpr int kStyleCount = 10;

// Whether each style's final look has back hair, styles 1 to 10 at [style - 1].
extern const std::array<bool, kStyleCount> kStyleHasBackHair;

constexpr float kIconScale = 1.3f;    // the style picture in its box
constexpr eng::Vec2 kIconAt{82, 82};  // ...at this point of the box

// Picture names; `colour` is HairColorNo, `style` HairStyleNo.
std::string StyleIcon(int style);              // "GHStyle_PSStyle%d.png"
std::string StartHair(int colour);             // "GHStyle_CCSetHair%d.png"
std::string FrizzHair(int colour);             // "GHColor_Scateredhair%d.png"
std::string StepHair(int colour, int stage);   // "GHStyle_C%dStep%d.png", stages 1 to 4
std::string CurlyHair(int colour);             // "GHStyle_CurlyHairC%d.png"
std::string FinalHair(int style, int colour);  // "GHStyle_SetH%dC%d.png"
// The final back hair, or "" when the style hides it.
std::string FinalBackHair(int style);  // "GHStyle_SetH%dBck.png" for styles 2 and 3

// How taking the comb sets its pose.
struct CombPose {
    bool setMirror = false;
    bool mirrored = false;
    bool setRotation = false;
    float rotation = 0;
};

// A sweep's change of look: the comb's sweeping picture, the hair of the next stage, the back hair
// and the extra back hair ("" hides it).
struct SweepLook {
    int hairStage;
    const char* backHair;
    const char* extraBackHair;
};

// One comb sub-step. Sub-step 1 rubs the frizz away; 2 to 5 are sweeps that run once the comb drops
// on the target: the look changes at the drop (with a jump of the comb) or after the first leg.
struct CombSubStep {
    bool movesTarget;  // false: the target stays where the last step left it
    eng::Vec2 target;
    CombPose pose;
    bool lookAtDrop;
    eng::Vec2 jumpTo;  // where the comb jumps at the drop (when the look changes there)
    SweepLook look;
    eng::Vec2 leg1;  // 0.5 s
    eng::Vec2 leg2;
    double leg2Seconds;
};

// Sub-steps 1 to 5 at [sub-step - 1].
extern const std::array<CombSubStep, 5> kCombSubSteps;
const CombSubStep& CombSubStepAt(int subStep);

}  // namespace girlhairstyle
