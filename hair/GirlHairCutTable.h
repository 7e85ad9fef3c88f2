// The girl's hair cut in numbers: the hair regions, the girl's wet patches and gel blobs, the seven
// tools of the three tray pages, the targets of each side and the hair pictures the cut goes through.
#pragma once

#include <array>

#include "engine/geometry.h"

namespace haircut {

// In the girl's own space (her hair markers and wet patches are in GirlHairScene.h).
constexpr eng::Vec2 kHairAt{211, 328};
constexpr std::array<eng::Vec2, 4> kGelBlobs{{{146, 487}, {111, 334}, {270, 516}, {311, 358}}};

constexpr eng::Vec2 kCutLineAt{281, 393};

// The tools, numbered 1 to 7 as the scene's steps that take them (GirlHairCut::Step).
constexpr int kToolCount = 7;

struct ToolRow {
    const char* tray;  // resting picture
    eng::Vec2 slot;    // its tray slot; later pages are made kBelow under it
    int page;
    const char* hand;  // "" for the gel tube, which is only tapped
    eng::Vec2 anchor;
    bool mirrored;
    float rotation;
    eng::Vec2 probeOffset;  // probe at finger + offset
    bool closesEyes;
    const char* loopSound;  // looped from the take ("" when it starts later or never)
};

// Tools 1 to 7 at [k - 1].
extern const std::array<ToolRow, kToolCount> kTools;
const ToolRow& ToolAt(int k);

// The spray's frames and the scissors' frames, both ending on the resting picture.
constexpr const char* kSprayFrame = "Beard_Utool1_1.png";
constexpr const char* kScissorsFrame = "Beard_BtmUTool5_1.png";
constexpr double kSprayFrameDelay = 0.2;
constexpr double kScissorsFrameDelay = 0.15;
constexpr eng::Vec2 kSprayParticlesAt{113, 206};

// Targets.
constexpr eng::Vec2 kHairTarget{388, 746};   // spray, dryer, comb
constexpr eng::Vec2 kSlideTarget{284, 406};  // the slide's burst, both sides
constexpr eng::Vec2 kGelTubeTarget{407, 248};
constexpr float kSlideLength = 60;
constexpr float kSlideHintLength = 30;

// What differs between the left (1) and the right (2) side of the cut.
struct Side {
    eng::Vec2 cutLine;        // the trimmer's target
    eng::Vec2 trimmerStart;   // x0 of the slide, and the y it keeps
    const char* slideHair;    // the hair after the slide
    eng::Vec2 combTarget;     // the second comb's target (scale 1)
    const char* combHair;     // the hair after the second comb
    eng::Vec2 scissorsPoint;  // rub marker `side` of the scissors
};
extern const std::array<Side, 2> kSides;
const Side& SideOf(int cutSide);

// The hair overlay's pictures besides each side's comb look: the frizz of the dryer, and the look
// under the gel that the rub uncovers.
constexpr const char* kFrizz = "GHairSpa_HairSctrd.png";
constexpr const char* kScissorsHair = "GHairCut_Hstep6.png";
constexpr const char* kGelHair = "GHairCut_Hstep7.png";  // the cut's final hair

// Counts and amounts per contact.
constexpr int kWetPerContact = 2;    // spray: every patch; dryer: the frizz up, the patches down
constexpr int kFrizzThreshold = 11;  // the comb finishes once the frizz is below this
constexpr int kCombPerContact = 4;
constexpr float kBarPerContact = 0.8f;  // spray, dryer, comb and gel rub
constexpr int kSecondCombMoves = 100;   // per side
constexpr int kSecondCombPerMove = 2;   // the next look gains this per move
constexpr int kScissorsCuts = 100;
constexpr int kGelBlobCount = 4;
constexpr int kGelRubPerContact = 8;      // a blob thins this much
constexpr int kGelOverlayPerContact = 2;  // the old look over the gel fades this much
constexpr float kGelHintHalf = 20;

}  // namespace haircut
