/*
 * Holds the fixed numbers of the six tools that are dragged onto the mixing bowl, one row per
 * step. HairColor walks all rows to make the tray and hand pictures, and looks up a single row by
 * step for its target and its way of hitting.
 */
#include "hair/HairColorTools.h"

#include <array>

#include "hair/HairColor.h"

namespace haircolor {

namespace {

constexpr eng::Vec2 kAtFinger{0, 0};

// Rows are found by their step, not by index. The two tubes set ownBox, so MoveMixingTool tests
// their own picture against the target; the others use the probe, which for the mixer is shifted
// by -80 in y.
constexpr std::array<MixingTool, 6> kTools{{
    {.step = HairColor::kFirstPowder,
     .trayPicture = "HColor_Ptoo3.png",
     .rest = {1000, -12},
     .handPicture = "HColor_Utool3.png",
     .handScale = 1,
     .handTurn = 0,
     .target = {366, 427},
     .ownBox = false,
     .probeOffset = kAtFinger},
    {.step = HairColor::kSecondPowder,
     .trayPicture = "HColor_Ptool4.png",
     .rest = {1000, -12},
     .handPicture = "HColor_Utool4.png",
     .handScale = 1,
     .handTurn = 0,
     .target = {366, 427},
     .ownBox = false,
     .probeOffset = kAtFinger},
    {.step = HairColor::kFirstTube,
     .trayPicture = "HColor_Ptool5.png",
     .rest = {1000, -14},
     .handPicture = "HColor_Utool5.png",
     .handScale = 1,
     .handTurn = -115,
     .target = {367, 418},
     .ownBox = true,
     .probeOffset = kAtFinger},
    {.step = HairColor::kSecondTube,
     .trayPicture = "HColor_Ptool6.png",
     .rest = {1000, -14},
     .handPicture = "HColor_Utool6.png",
     .handScale = 1,
     .handTurn = -115,
     .target = {374, 349},
     .ownBox = true,
     .probeOffset = kAtFinger},
    {.step = HairColor::kBottle,
     .trayPicture = "HColor_Ptool7_1.png",
     .rest = {1000, 66},
     .handPicture = "HColor_Utool7_1.png",
     .handScale = 0.8f,
     .handTurn = 0,
     .target = {365, 408},
     .ownBox = false,
     .probeOffset = kAtFinger},
    {.step = HairColor::kMixer,
     .trayPicture = "Facial_PMixer.png",
     .rest = {1013, -11},
     .handPicture = "Facial_UMixer.png",
     .handScale = 1,
     .handTurn = 0,
     .target = {368, 382},
     .ownBox = false,
     .probeOffset = {0, -80}},
}};

}  // namespace

std::span<const MixingTool> MixingTools() {
    // The table is static, so the span stays valid for the whole run.
    return kTools;
}

// Gives null for a step without a row, such as the bowl (2); MoveMixingTool relies on that to fall
// back to the probe.
const MixingTool* FindMixingTool(int step) {
    for (const MixingTool& t : kTools)
        if (t.step == step) return &t;
    return nullptr;
}

}  // namespace haircolor
