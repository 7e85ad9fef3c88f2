#include "hair/HairColorTools.h"

#include <array>

namespace haircolor {

namespace {

constexpr eng::Vec2 kAtFinger{0, 0};

constexpr std::array<MixingTool, 6> kTools{{
    {3, "HColor_Ptoo3.png", {1000, -12}, "HColor_Utool3.png", 1, 0, {366, 427}, false, kAtFinger},
    {4, "HColor_Ptool4.png", {1000, -12}, "HColor_Utool4.png", 1, 0, {366, 427}, false, kAtFinger},
    {5, "HColor_Ptool5.png", {1000, -14}, "HColor_Utool5.png", 1, -115, {367, 418}, true, kAtFinger},
    {6, "HColor_Ptool6.png", {1000, -14}, "HColor_Utool6.png", 1, -115, {374, 349}, true, kAtFinger},
    {7, "HColor_Ptool7_1.png", {1000, 66}, "HColor_Utool7_1.png", 0.8f, 0, {365, 408}, false, kAtFinger},
    {8, "Facial_PMixer.png", {1013, -11}, "Facial_UMixer.png", 1, 0, {368, 382}, false, {0, -80}},
}};

}  // namespace

std::span<const MixingTool> MixingTools() {
    return kTools;
}

const MixingTool* FindMixingTool(int step) {
    for (const MixingTool& t : kTools)
        if (t.step == step) return &t;
    return nullptr;
}

}  // namespace haircolor
