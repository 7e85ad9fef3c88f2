#include "hair/GirlHairCutTable.h"

#include <algorithm>

namespace haircut {

// tray picture, slot, page, hand picture, anchor, mirrored, rotation, probe offset, closes the eyes,
// loop from the take
// clang-format off
const std::array<ToolRow, kToolCount> kTools{{
    {"Beard_Ptool1.png",    {134, 252}, 1, "Beard_Utool1.png",    {0.5f, 0.5f},  false, 0,   {70, 100},   true,  "SpraySfx.mp3"},
    {"HSpa_Ptool5.png",     {392, 203}, 1, "HSpa_Utool5.png",     {0.4f, 0.85f}, false, 0,   {-150, 150}, true,  "HairDryerSfx.mp3"},
    {"HStyle_Ptool3.png",   {654, 201}, 1, "HStyle_Utool4.png",   {0.5f, 0.2f},  true,  -25, {0, 0},      false, ""},
    {"Beard_PTool6.png",    {125, 206}, 2, "Beard_UTool6.png",    {0.5f, 0.3f},  false, 0,   {0, 100},    false, ""},
    {"HStyle_Ptool3.png",   {386, 201}, 2, "HStyle_Utool4.png",   {0.5f, 0.2f},  true,  -45, {-70, 70},   false, ""},
    {"Beard_BtmPTool5.png", {647, 194}, 2, "Beard_BtmUTool5.png", {0.5f, 0.3f},  false, -25, {-30, 60},   false, "ScissorCut.mp3"},
    {"HSpa_Ptool7.png",     {384, 205}, 3, "",                    {0.5f, 0.5f},  false, 0,   {0, 0},      false, ""},
}};
// clang-format on

const ToolRow& ToolAt(int k) {
    return kTools[std::clamp(k, 1, int(kToolCount)) - 1];
}

// cut line, trimmer start, hair after the slide, second comb's target, hair after the second comb,
// the scissors' marker
const std::array<Side, 2> kSides{{
    {{281, 393}, {265, 270}, "GHairCut_Hstep2.png", {283, 388}, "GHairCut_Hstep4.png", {278, 389}},
    {{460, 393}, {436, 270}, "GHairCut_Hstep3.png", {461, 395}, "GHairCut_Hstep5.png", {461, 395}},
}};

const Side& SideOf(int cutSide) {
    return kSides[cutSide == 2 ? 1 : 0];
}

}  // namespace haircut
