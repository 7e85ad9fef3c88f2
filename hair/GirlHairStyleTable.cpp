/*
 * Holds the picture names and the comb's choreography for the hair style scene. Names are built
 * from the style, colour and stage numbers, which are inserted unchecked except in FinalBackHair.
 * Each comb sub-step has one row giving its target, the comb's pose, the look it brings and the
 * legs of its sweep, and the scene reads the row through CombSubStepAt.
 */
#include "hair/GirlHairStyleTable.h"

#include <algorithm>

#include "engine/strf.h"

namespace girlhairstyle {

// Indexed by style minus 1, so styles 2 and 3 have a back picture.
const std::array<bool, kStyleCount> kStyleHasBackHair{false, true,  true,  false, false,
                                                      false, false, false, false, false};

std::string StyleIcon(int style) {
    return eng::strf("GHStyle_PSStyle%d.png", style);
}

std::string StartHair(int colour) {
    return eng::strf("GHStyle_CCSetHair%d.png", colour);
}

std::string FrizzHair(int colour) {
    return eng::strf("GHColor_Scateredhair%d.png", colour);
}

// Stages 1 to 4 belong to sweeps 2 to 5.
std::string StepHair(int colour, int stage) {
    return eng::strf("GHStyle_C%dStep%d.png", colour, stage);
}

std::string CurlyHair(int colour) {
    return eng::strf("GHStyle_CurlyHairC%d.png", colour);
}

std::string FinalHair(int style, int colour) {
    return eng::strf("GHStyle_SetH%dC%d.png", style, colour);
}

std::string FinalBackHair(int style) {
    // The range is tested before the array is read, so a style of 0 or 11 gives an empty name and
    // not a read outside the array.
    if (style < 1 || style > kStyleCount || !kStyleHasBackHair[style - 1]) return {};
    return eng::strf("GHStyle_SetH%dBck.png", style);
}

namespace {

constexpr CombPose kPoseUnchanged{};
// The set flags tell a value to apply from one to ignore: kPoseMirrored has rotation 0 but does
// not turn the comb.
constexpr CombPose kPoseUnmirroredAt25{
    .setMirror = true, .mirrored = false, .setRotation = true, .rotation = -25};
constexpr CombPose kPoseMirrored{.setMirror = true, .mirrored = true, .setRotation = false, .rotation = 0};
constexpr CombPose kPoseAt35{.setMirror = false, .mirrored = false, .setRotation = true, .rotation = -35};

constexpr const char* kPlainBack = "Cmn_GirlHairBck0.png";

}  // namespace

// Sub-step 1 is rubbed and not swept, so just its target and pose are used. Positions are in scene
// coordinates.
const std::array<CombSubStep, 5> kCombSubSteps{{
    // sub-step 1: the frizz
    {.movesTarget = true,
     .target = {388, 746},
     .pose = kPoseUnchanged,
     .lookAtDrop = false,
     .jumpTo = {},
     .look = {.hairStage = 0, .backHair = "", .extraBackHair = ""},
     .leg1 = {},
     .leg2 = {},
     .leg2Seconds = 0},
    // sub-step 2
    {.movesTarget = true,
     .target = {476, 597},
     .pose = kPoseUnmirroredAt25,
     .lookAtDrop = true,
     .jumpTo = {526, 532},
     .look = {.hairStage = 1, .backHair = "GHStyle_Step1Bck.png", .extraBackHair = "GHStyle_Step1BckE.png"},
     .leg1 = {601, 523},
     .leg2 = {671, 609},
     .leg2Seconds = 0.5},
    // sub-step 3: the first series makes way for the second
    {.movesTarget = true,
     .target = {538, 643},
     .pose = kPoseMirrored,
     .lookAtDrop = false,
     .jumpTo = {},
     .look = {.hairStage = 2, .backHair = kPlainBack, .extraBackHair = ""},
     .leg1 = {593, 555},
     .leg2 = {500, 239},
     .leg2Seconds = 1.5},
    // sub-step 4
    {.movesTarget = true,
     .target = {282, 612},
     .pose = kPoseUnchanged,
     .lookAtDrop = true,
     .jumpTo = {341, 560},
     .look = {.hairStage = 3, .backHair = "GHStyle_Step3Bck.png", .extraBackHair = "GHStyle_Step3BckE.png"},
     .leg1 = {251, 521},
     .leg2 = {145, 549},
     .leg2Seconds = 0.5},
    // sub-step 5
    {.movesTarget = false,
     .target = {},
     .pose = kPoseAt35,
     .lookAtDrop = false,
     .jumpTo = {},
     .look = {.hairStage = 4, .backHair = kPlainBack, .extraBackHair = ""},
     .leg1 = {344, 562},
     .leg2 = {370, 248},
     .leg2Seconds = 1.5},
}};

const CombSubStep& CombSubStepAt(int subStep) {
    // Turns the 1-based sub-step into an index and clamps it: 0 gives the first row, 6 the fifth.
    return kCombSubSteps[std::clamp(subStep, 1, 5) - 1];
}

}  // namespace girlhairstyle
