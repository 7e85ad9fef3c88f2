#include "hair/BoyHairStyleTable.h"

#include "engine/strf.h"

namespace boyhairstyle {

std::string StyleIcon(int style) {
    return eng::strf("HStyle_PopSStyle%d.png", style);
}

std::string StyleHairPicture(int style) {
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

// counter after the tap, the guide arrow hides at the tap, sweep end, rotation, style hair
constexpr std::array<CombSweep, 6> kSweeps{{
    {1, false, {346, 540}, -30, "HStyle_BoyHairS11_2.png"},
    {2, false, {410, 548}, 20, "HStyle_BoyHairS11_3.png"},
    {3, true, {270, 690}, 60, "HStyle_BoyHairS11_4.png"},
    {4, true, {509, 690}, -60, "HStyle_BoyHairS11_5.png"},
    {7, false, {270, 690}, 60, "HStyle_BoyHairS11_8.png"},
    {9, false, {253, 758}, 85, "Cmn_BoyHair11.png"},
}};

}  // namespace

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
