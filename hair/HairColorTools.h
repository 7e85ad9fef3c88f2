// The mixing tools of the hair colour, in the order they come in on the side tray: where each rests,
// its hand picture, the spot on the mixing bowl it must reach and what must reach it.
#pragma once

#include <span>

#include "engine/geometry.h"

namespace haircolor {

struct MixingTool {
    int step;
    const char* trayPicture;
    eng::Vec2 rest;  // off the right edge, until the side tray brings it in
    const char* handPicture;
    float handScale;
    float handTurn;
    eng::Vec2 target;       // the target area while the step is armed
    bool ownBox;            // the hand tool's own picture must meet the target (else the probe)
    eng::Vec2 probeOffset;  // the probe at the finger plus this
};

// The mixing steps in their order: first powder, second powder, first tube, second tube, bottle, mixer.
std::span<const MixingTool> MixingTools();
const MixingTool* FindMixingTool(int step);

// The girl's hair as her hair cut leaves it, and where it sits on her.
inline constexpr const char* kGirlHair = "GHairCut_Hstep7.png";
constexpr eng::Vec2 kGirlHairAt{213, 328};

}  // namespace haircolor
