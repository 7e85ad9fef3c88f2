#include "hair/GirlHairStyleTable.h"

#include <algorithm>

#include "engine/strf.h"

namespace girlhairstyle {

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
    if (style < 1 || style > kStyleCount || !kStyleHasBackHair[style - 1]) return {};
    return eng::strf("GHStyle_SetH%dBck.png", style);
}

namespace {

constexpr CombPose kPoseUnchanged{};
constexpr CombPose kPoseUnmirroredAt25{true, false, true, -25};
constexpr CombPose kPoseMirrored{true, true, false, 0};
constexpr CombPose kPoseAt35{false, false, true, -35};

constexpr const char* kPlainBack = "Cmn_GirlHairBck0.png";

}  // namespace

// target, pose at the take, look at the drop, jump, look, first leg, second leg and its time
const std::array<CombSubStep, 5> kCombSubSteps{{
    {true, {388, 746}, kPoseUnchanged, false, {}, {0, "", ""}, {}, {}, 0},
    {true,
     {476, 597},
     kPoseUnmirroredAt25,
     true,
     {526, 532},
     {1, "GHStyle_Step1Bck.png", "GHStyle_Step1BckE.png"},
     {601, 523},
     {671, 609},
     0.5},
    {true, {538, 643}, kPoseMirrored, false, {}, {2, kPlainBack, ""}, {593, 555}, {500, 239}, 1.5},
    {true,
     {282, 612},
     kPoseUnchanged,
     true,
     {341, 560},
     {3, "GHStyle_Step3Bck.png", "GHStyle_Step3BckE.png"},
     {251, 521},
     {145, 549},
     0.5},
    {false, {}, kPoseAt35, false, {}, {4, kPlainBack, ""}, {344, 562}, {370, 248}, 1.5},
}};

const CombSubStep& CombStep(int subStep) {
    return kCombSubSteps[std::clamp(subStep, 1, 5) - 1];
}

}  // namespace girlhairstyle
