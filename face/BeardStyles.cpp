/*
 * Holds the fixed data of the beard scene: a row per style, a row per tool and lists of points.
 * Two lookups turn style and tool numbers, both counted from 1, into rows of the private tables.
 * Tools that come back on a later page are copied from four base rows with a few fields changed,
 * so an edit to a base row also reaches its repeats.
 */
#include "face/BeardStyles.h"

using eng::Vec2;

namespace {

// The x values equal those at which tools 4 and 5 are made (160 and 394), so only y differs
// between the two places.
constexpr Vec2 kTrimTowel{160, 210}, kTrimScissors{394, 200};  // page 2 with the trimmer
// Used by style 10 alone, the one row whose flag is true.
constexpr Vec2 kShaveTowel{290, 200}, kShaveScissors{550, 200};

// The first number of each row is its index plus 1, which BeardStyleFor counts on when it
// subtracts 1.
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

// The spray, foam, shower and towel, which later pages bring again.
constexpr BeardToolRow kSprayTool{
    .k = 1,
    .tray = "Beard_Ptool1.png",
    .madeAt = {145, 252},
    .hand = "Beard_Utool1.png",
    .anchor = kMid,
    .rotation = 0,
    .frame = "Beard_Utool1_1.png",
    .frameDelay = 0.2,
    .particles = "WaterSpray.plist",
    .particlesAt = {113, 206},
    .particlesZ = -1,
    .loop = "SpraySfx.mp3",
    .probeOff = {70, 100},
    .closesEyes = true,
};
// Tool 12 is copied from this row. A null frame means there is no second picture, and the delay of
// 0 beside it is only a filler.
constexpr BeardToolRow kFoamTool{
    .k = 2,
    .tray = "Beard_Ptool2.png",
    .madeAt = {394, 227},
    .hand = "Beard_Utool2.png",
    .anchor = kMid,
    .rotation = 0,
    .frame = nullptr,
    .frameDelay = 0,
    .particles = "FoamSpray.plist",
    .particlesAt = {60, 185},
    .particlesZ = -1,
    .loop = "FoamSpraySFX.mp3",
    .probeOff = {40, 100},
    .closesEyes = true,
};
// Copied again as tool 8, where only the number and the starting place differ; a change to the
// pictures, sound or probe offset here shows up in both.
constexpr BeardToolRow kShowerTool{
    .k = 3,
    .tray = "Facial_BtmPTool3.png",
    .madeAt = {630, 201},
    .hand = "Facial_BtmUTool3.png",
    .anchor = {0.6f, 0.85f},
    .rotation = 0,
    .frame = nullptr,
    .frameDelay = 0,
    .particles = "WaterShower.plist",
    .particlesAt = {21, 1268},
    .particlesZ = -1,
    .loop = "Common_ShowerSnd.mp3",
    .probeOff = {-60, 150},
    .closesEyes = true,
};
// Copied again as tool 9. With no particles and no loop sound, the particle position and z are
// fillers, so code using a row has to test those pointers before it uses them.
constexpr BeardToolRow kTowelTool{
    .k = 4,
    .tray = "Facial_BtmPTool4.png",
    .madeAt = {160, -290},
    .hand = "Facial_BtmUTool4.png",
    .anchor = kMid,
    .rotation = 0,
    .frame = nullptr,
    .frameDelay = 0,
    .particles = nullptr,
    .particlesAt = {},
    .particlesZ = 0,
    .loop = nullptr,
    .probeOff = {0, 0},
    .closesEyes = true,
};

// The same tool again on a later page: another number, made elsewhere.
constexpr BeardToolRow Again(BeardToolRow row, int k, Vec2 madeAt) {
    // The row came in by value, so the base constant stays as it is. Again(kShowerTool, 8, {385,
    // -294}) keeps everything of the shower but its number and place.
    row.k = k;
    row.madeAt = madeAt;
    return row;
}

// The clean shave's spray and foam leave the eyes open, and its spray's frames run faster.
constexpr BeardToolRow ForTheShave(BeardToolRow row, int k, Vec2 madeAt) {
    row = Again(row, k, madeAt);
    row.closesEyes = false;
    // Only a row with a second picture has a delay to shorten: the spray goes from 0.2 to 0.15,
    // while the foam has no frame and keeps 0.
    if (row.frame) row.frameDelay = 0.15;
    return row;
}

// The rows must stay in the order of their k, since BeardTool finds a row by position and does not
// look at k. Tools 7 and 10 have no hand picture, so hand can be null as well. Tools 11, 12 and 13
// are made exactly 500 lower in y than tools 1, 2 and 3 at the same x, for example {145, -248}
// against {145, 252}.
const std::array<BeardToolRow, kBeardTools> kTools{{
    kSprayTool,
    kFoamTool,
    kShowerTool,
    kTowelTool,
    {
        .k = 5,
        .tray = "Beard_BtmPTool5.png",
        .madeAt = {394, -300},
        .hand = "Beard_BtmUTool5.png",
        .anchor = {0.5f, 0.3f},
        .rotation = 25,
        .frame = "Beard_BtmUTool5_1.png",
        .frameDelay = 0.15,
        .particles = nullptr,
        .particlesAt = {},
        .particlesZ = 0,
        .loop = "ScissorCut.mp3",
        .probeOff = {20, 70},
        .closesEyes = true,
    },
    {
        .k = 6,
        .tray = "Beard_PTool6.png",
        .madeAt = {600, -305},
        .hand = "Beard_UTool6.png",
        .anchor = {0.5f, 0.3f},
        .rotation = 0,
        .frame = nullptr,
        .frameDelay = 0,
        .particles = "HairCutPar.plist",
        .particlesAt = {30, 166},
        .particlesZ = 0,
        .loop = "TrimmerSfx.mp3",
        .probeOff = {0, 80},
        .closesEyes = true,
    },
    {
        .k = 7,
        .tray = "Beard_PTool7.png",
        .madeAt = {127, -283},
        .hand = nullptr,
        .anchor = kMid,
        .rotation = 0,
        .frame = nullptr,
        .frameDelay = 0,
        .particles = nullptr,
        .particlesAt = {},
        .particlesZ = 0,
        .loop = nullptr,
        .probeOff = {},
        .closesEyes = false,
    },
    Again(kShowerTool, 8, {385, -294}),
    Again(kTowelTool, 9, {638, -298}),
    {
        .k = 10,
        .tray = "FSpa_Ptool10.png",
        .madeAt = {384, -292},
        .hand = nullptr,
        .anchor = kMid,
        .rotation = 0,
        .frame = nullptr,
        .frameDelay = 0,
        .particles = nullptr,
        .particlesAt = {},
        .particlesZ = 0,
        .loop = nullptr,
        .probeOff = {},
        .closesEyes = false,
    },
    ForTheShave(kSprayTool, 11, {145, -248}),
    ForTheShave(kFoamTool, 12, {394, -273}),
    {
        .k = 13,
        .tray = "Beard_PTool13.png",
        .madeAt = {630, -299},
        .hand = "Beard_UTool13.png",
        .anchor = {0.5f, 0.3f},
        .rotation = 0,
        .frame = nullptr,
        .frameDelay = 0,
        .particles = nullptr,
        .particlesAt = {},
        .particlesZ = 0,
        .loop = nullptr,
        .probeOff = {0, 100},
        .closesEyes = false,
    },
}};

}  // namespace

// Any number outside 1 to kBeardStyles, 0 and negatives included, gets the row of style 1, so the
// caller always has a valid reference. Style 10 reads index 9, the shave row.
const BeardStyleRow& BeardStyleFor(int style) {
    return style >= 1 && style <= kBeardStyles ? kStyles[style - 1] : kStyles[0];
}

// The caller must pass a k from 1 to kBeardTools, as the number indexes the table directly and
// there is no fallback row as there is for styles. k = 8 reads index 7, the repeated shower.
const BeardToolRow& BeardTool(int k) {
    return kTools[k - 1];
}

// clang-format off
const std::array<Vec2, 8> kBeardCharDrops{
    {{158, 273}, {204, 253}, {198, 201}, {242, 219}, {231, 178}, {261, 260}, {290, 226}, {304, 277}}};

// The first 20 points trace a U-shaped edge, from {151, 329} through {234, 167} to {310, 326}; the
// other 22 fill the area inside it. The count is part of the type: one point too many does not
// compile, but one too few does and leaves a default point at the end.
const std::array<Vec2, 42> kBeardFoamSpots{{
    {151, 329}, {147, 307}, {152, 297}, {153, 275}, {158, 258}, {162, 241}, {170, 222}, {184, 204},
    {196, 189}, {217, 175}, {234, 167}, {253, 182}, {270, 195}, {284, 209}, {294, 226}, {301, 242},
    {302, 261}, {309, 281}, {310, 307}, {310, 326}, {286, 289}, {273, 265}, {268, 249}, {261, 234},
    {255, 220}, {235, 199}, {213, 213}, {193, 232}, {184, 255}, {178, 278}, {207, 263}, {246, 263},
    {237, 245}, {235, 231}, {213, 241}, {229, 258}, {187, 296}, {206, 309}, {236, 313}, {255, 308},
    {273, 300}, {266, 275},
}};

// The points run in order of rising x along a curve whose y falls from 520 to 449 and climbs again
// to 529.
const std::array<Vec2, 7> kBeardCutPoints{
    {{298, 520}, {316, 483}, {347, 458}, {397, 449}, {439, 470}, {456, 502}, {464, 529}}};

const std::array<Vec2, 8> kShaveCharDrops{
    {{153, 314}, {163, 288}, {184, 258}, {216, 257}, {244, 239}, {272, 261}, {295, 269}, {304, 297}}};

// Laid out like the longer foam list but shallower: 14 points along the edge, reaching y 227 where
// the other reaches 167, then 12 inside it.
const std::array<Vec2, 26> kShaveFoamSpots{{
    {150, 321}, {156, 299}, {165, 287}, {169, 268}, {177, 254}, {196, 236}, {222, 229},
    {235, 227}, {256, 232}, {280, 248}, {292, 266}, {306, 287}, {306, 305}, {304, 317},
    {283, 278}, {265, 264}, {248, 258}, {230, 251}, {208, 258}, {189, 271}, {225, 266},
    {182, 295}, {199, 309}, {225, 312}, {246, 308}, {277, 299},
}};

const std::array<Vec2, 2> kBeardFaceBlobs{{{184, 330}, {280, 330}}};

// The same spacing as the pair of blobs above, 96 apart in x, but shifted by 148 in x and by 233
// and 235 in y.
const std::array<Vec2, 2> kBeardFaceGelMarkers{{{332, 563}, {428, 565}}};
// clang-format on
