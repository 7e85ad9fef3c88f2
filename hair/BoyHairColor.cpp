/*
 * Supplies the boy's side of the hair colour activity as data: a look that names him and points to
 * two functions, one giving the markers of a hair style, the other the picture of a colour layer.
 * The constructor hands that look to HairColor, and this class adds no step logic of its own.
 */
#include "hair/BoyHairColor.h"

#include <array>

#include "engine/strf.h"

namespace {

// Hair styles 1 to 10; every other style (11, the scissors cut) has two layers.
constexpr std::array<DyeMarkers, 10> kStyleMarkers{{
    {3, {{{304, 717}, {350, 743}, {467, 714}}}},
    {4, {{{318, 704}, {347, 729}, {361, 758}, {430, 723}}}},
    {3, {{{373, 663}, {396, 704}, {385, 733}}}},
    {3, {{{300, 700}, {347, 723}, {430, 735}}}},
    {4, {{{330, 688}, {354, 717}, {404, 715}, {427, 700}}}},
    {4, {{{343, 690}, {389, 698}, {427, 702}, {458, 708}}}},
    {4, {{{300, 711}, {366, 705}, {413, 729}, {455, 716}}}},
    {4, {{{329, 727}, {374, 723}, {409, 708}, {446, 717}}}},
    {4, {{{337, 699}, {384, 700}, {382, 749}, {427, 732}}}},
    {4, {{{310, 710}, {384, 742}, {420, 704}, {449, 750}}}},
}};
constexpr DyeMarkers kOtherStyleMarkers{2, {{{334, 710}, {380, 715}}}};

// Style 3, colour 2, layer 1 gives "HColor_Stl3Clr2_1.png".
std::string LayerFile(int hairStyle, int colour, int k) {
    return eng::strf("HColor_Stl%dClr%d_%d.png", hairStyle, colour, k);
}

const HairColorLook kBoyLook{
    .who = Who::Boy, .markersFor = &BoyHairColor::MarkersFor, .layerFile = &LayerFile};

}  // namespace

DyeMarkers BoyHairColor::MarkersFor(int hairStyle) {
    // Style 1 reads row 0 and style 10 row 9; zero, negative or larger numbers fall through, so
    // the index stays inside the table.
    if (hairStyle >= 1 && hairStyle <= int(kStyleMarkers.size())) return kStyleMarkers[hairStyle - 1];
    return kOtherStyleMarkers;
}

eng::ScenePtr BoyHairColor::createScene() {
    return MakeScene<BoyHairColor>("BoyHairColor");
}

std::unique_ptr<BoyHairColor> BoyHairColor::create() {
    return MakeLayer<BoyHairColor>();
}

BoyHairColor::BoyHairColor() : HairColor("BoyHairColor", kBoyLook) {}
