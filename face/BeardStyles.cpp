#include "face/BeardStyles.h"

using eng::Vec2;

namespace {

constexpr Vec2 kTrimTowel{160, 210}, kTrimScissors{394, 200};  // page 2 with the trimmer
constexpr Vec2 kShaveTowel{290, 200}, kShaveScissors{550, 200};

constexpr std::array<BeardStyleRow, kBeardStyles> kStyles{{
    {1, false, kTrimTowel, kTrimScissors},
    {2, false, kTrimTowel, kTrimScissors},
    {3, false, kTrimTowel, kTrimScissors},
    {4, false, kTrimTowel, kTrimScissors},
    {5, false, kTrimTowel, kTrimScissors},
    {6, false, kTrimTowel, kTrimScissors},
    {7, false, kTrimTowel, kTrimScissors},
    {8, false, kTrimTowel, kTrimScissors},
    {9, false, kTrimTowel, kTrimScissors},
    {10, true, kShaveTowel, kShaveScissors},
}};

constexpr Vec2 kMid{0.5f, 0.5f};

// clang-format off
// k, tray picture, made at, hand picture, hand anchor, rotation, other frame, frame delay,
// particles, at, z, loop sound, probe offset, closes the eyes
const std::array<BeardToolRow, kBeardTools> kTools{{
    {1, "Beard_Ptool1.png", {145, 252}, "Beard_Utool1.png", kMid, 0, "Beard_Utool1_1.png", 0.2,
     "WaterSpray.plist", {113, 206}, -1, "SpraySfx.mp3", {70, 100}, true},
    {2, "Beard_Ptool2.png", {394, 227}, "Beard_Utool2.png", kMid, 0, nullptr, 0, "FoamSpray.plist",
     {60, 185}, -1, "FoamSpraySFX.mp3", {40, 100}, true},
    {3, "Facial_BtmPTool3.png", {630, 201}, "Facial_BtmUTool3.png", {0.6f, 0.85f}, 0, nullptr, 0,
     "WaterShower.plist", {21, 1268}, -1, "Common_ShowerSnd.mp3", {-60, 150}, true},
    {4, "Facial_BtmPTool4.png", {160, -290}, "Facial_BtmUTool4.png", kMid, 0, nullptr, 0, nullptr, {}, 0,
     nullptr, {0, 0}, true},
    {5, "Beard_BtmPTool5.png", {394, -300}, "Beard_BtmUTool5.png", {0.5f, 0.3f}, 25, "Beard_BtmUTool5_1.png",
     0.15, nullptr, {}, 0, "ScissorCut.mp3", {20, 70}, true},
    {6, "Beard_PTool6.png", {600, -305}, "Beard_UTool6.png", {0.5f, 0.3f}, 0, nullptr, 0, "HairCutPar.plist",
     {30, 166}, 0, "TrimmerSfx.mp3", {0, 80}, true},
    {7, "Beard_PTool7.png", {127, -283}, nullptr, kMid, 0, nullptr, 0, nullptr, {}, 0, nullptr, {}, false},
    {8, "Facial_BtmPTool3.png", {385, -294}, "Facial_BtmUTool3.png", {0.6f, 0.85f}, 0, nullptr, 0,
     "WaterShower.plist", {21, 1268}, -1, "Common_ShowerSnd.mp3", {-60, 150}, true},
    {9, "Facial_BtmPTool4.png", {638, -298}, "Facial_BtmUTool4.png", kMid, 0, nullptr, 0, nullptr, {}, 0,
     nullptr, {0, 0}, true},
    {10, "FSpa_Ptool10.png", {384, -292}, nullptr, kMid, 0, nullptr, 0, nullptr, {}, 0, nullptr, {}, false},
    {11, "Beard_Ptool1.png", {145, -248}, "Beard_Utool1.png", kMid, 0, "Beard_Utool1_1.png", 0.15,
     "WaterSpray.plist", {113, 206}, -1, "SpraySfx.mp3", {70, 100}, false},
    {12, "Beard_Ptool2.png", {394, -273}, "Beard_Utool2.png", kMid, 0, nullptr, 0, "FoamSpray.plist",
     {60, 185}, -1, "FoamSpraySFX.mp3", {40, 100}, false},
    {13, "Beard_PTool13.png", {630, -299}, "Beard_UTool13.png", {0.5f, 0.3f}, 0, nullptr, 0, nullptr, {}, 0,
     nullptr, {0, 100}, false},
}};
// clang-format on

}  // namespace

const BeardStyleRow& BeardStyleFor(int style) {
    return style >= 1 && style <= kBeardStyles ? kStyles[style - 1] : kStyles[0];
}

const BeardToolRow& BeardTool(int k) {
    return kTools[k - 1];
}

// clang-format off
const std::array<Vec2, 8> kBeardCharDrops{
    {{158, 273}, {204, 253}, {198, 201}, {242, 219}, {231, 178}, {261, 260}, {290, 226}, {304, 277}}};

const std::array<Vec2, 42> kBeardFoamSpots{{
    {151, 329}, {147, 307}, {152, 297}, {153, 275}, {158, 258}, {162, 241}, {170, 222}, {184, 204},
    {196, 189}, {217, 175}, {234, 167}, {253, 182}, {270, 195}, {284, 209}, {294, 226}, {301, 242},
    {302, 261}, {309, 281}, {310, 307}, {310, 326}, {286, 289}, {273, 265}, {268, 249}, {261, 234},
    {255, 220}, {235, 199}, {213, 213}, {193, 232}, {184, 255}, {178, 278}, {207, 263}, {246, 263},
    {237, 245}, {235, 231}, {213, 241}, {229, 258}, {187, 296}, {206, 309}, {236, 313}, {255, 308},
    {273, 300}, {266, 275},
}};

const std::array<Vec2, 7> kBeardCutPoints{
    {{298, 520}, {316, 483}, {347, 458}, {397, 449}, {439, 470}, {456, 502}, {464, 529}}};

const std::array<Vec2, 8> kShaveCharDrops{
    {{153, 314}, {163, 288}, {184, 258}, {216, 257}, {244, 239}, {272, 261}, {295, 269}, {304, 297}}};

const std::array<Vec2, 26> kShaveFoamSpots{{
    {150, 321}, {156, 299}, {165, 287}, {169, 268}, {177, 254}, {196, 236}, {222, 229},
    {235, 227}, {256, 232}, {280, 248}, {292, 266}, {306, 287}, {306, 305}, {304, 317},
    {283, 278}, {265, 264}, {248, 258}, {230, 251}, {208, 258}, {189, 271}, {225, 266},
    {182, 295}, {199, 309}, {225, 312}, {246, 308}, {277, 299},
}};

const std::array<Vec2, 2> kBeardFaceBlobs{{{184, 330}, {280, 330}}};

const std::array<Vec2, 2> kBeardFaceGelMarkers{{{332, 563}, {428, 565}}};
// clang-format on
