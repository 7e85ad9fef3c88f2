/*
 * Supplies picture names and finds the second comb's passes by counter. Park and sweep rows pair
 * up across the tap: a comb parked at counter n has its sweep at n + 1, so park 6 leads to sweep
 * 7. A counter without a row yields null, which has to be tested before the row is read.
 */
#include "hair/BoyHairStyleTable.h"

#include "engine/strf.h"

namespace boyhairstyle {

std::string StyleIcon(int style) {
    return eng::strf("HStyle_PopSStyle%d.png", style);
}

std::string StyleHairPicture(int style) {
    // Without this case style 11 would get Cmn_BoyHair11.png, the picture that the last sweep
    // leaves.
    if (style == kCutStyle) return "HStyle_BoyHairS11_1.png";
    return eng::strf("Cmn_BoyHair%d.png", style);
}

namespace {

// counter, mirrored, rotation, park spot
constexpr std::array<CombPark, 6> kParks{{
    {0, true, -25, {362, 593}},
    {1, false, 20, {401, 583}},
    {2, true, 70, {298, 611}},
    {3, false, -70, {457, 633}},
    {6, true, 70, {298, 620}},
    {8, true, 90, {250, 664}},
}};

constexpr std::array<CombSweep, 6> kSweeps{{
    {.counter = 1,
     .arrowHidesAtTap = false,
     .end = {346, 540},
     .rotation = -30,
     .hair = "HStyle_BoyHairS11_2.png"},
    {.counter = 2,
     .arrowHidesAtTap = false,
     .end = {410, 548},
     .rotation = 20,
     .hair = "HStyle_BoyHairS11_3.png"},
    {.counter = 3,
     .arrowHidesAtTap = true,
     .end = {270, 690},
     .rotation = 60,
     .hair = "HStyle_BoyHairS11_4.png"},
    {.counter = 4,
     .arrowHidesAtTap = true,
     .end = {509, 690},
     .rotation = -60,
     .hair = "HStyle_BoyHairS11_5.png"},
    {.counter = 7,
     .arrowHidesAtTap = false,
     .end = {270, 690},
     .rotation = 60,
     .hair = "HStyle_BoyHairS11_8.png"},
    {.counter = 9, .arrowHidesAtTap = false, .end = {253, 758}, .rotation = 85, .hair = "Cmn_BoyHair11.png"},
}};

}  // namespace

// The pointer refers to a constant table, so it stays valid for the whole run and must not be
// freed.
const CombPark* ParkAt(int counter) {
    for (const auto& p : kParks)
        if (p.counter == counter) return &p;
    return nullptr;
}

const CombSweep* SweepTo(int counter) {
    for (const auto& s : kSweeps)
        if (s.counter == counter) return &s;
    return nullptr;
}

}  // namespace boyhairstyle
