/*
 * Describes the boy's hair spa purely as a table of positions plus his scene factory, which the
 * constructor passes to HairSpa; no behaviour is overridden here.
 */
#include "hair/BoyHairSpa.h"

namespace {

// Designated initialisers must keep the member order of HairSpaLook. Each product has as many pour
// points as blobs: three for the shampoo, two each for conditioner and serum, so change both lists
// together.
const HairSpaLook kBoyLook{
    .who = Who::Boy,
    .createScene = &BoyHairSpa::createScene,
    .characterAt = {388, 238},
    .bubbles = {{122, 369}, {116, 408}, {110, 432}, {119, 467}, {134, 502}, {160, 523}, {197, 538},
                {230, 544}, {266, 537}, {295, 527}, {319, 505}, {339, 471}, {339, 436}, {351, 406},
                {337, 377}, {319, 426}, {302, 459}, {284, 489}, {253, 505}, {220, 508}, {182, 501},
                {161, 473}, {149, 439}, {139, 406}, {184, 439}, {213, 437}, {248, 430}, {287, 431},
                {268, 458}, {241, 473}, {197, 477}},
    .wetSpots = {{183, 476}, {262, 477}},
    .shampooBlobs = {{{137, 464}, {235, 512}, {323, 446}}},
    .conditionerBlobs = {{{181, 491}, {280, 476}}},
    .serumBlobs = {{{173, 486}, {269, 484}}},
    .shampooPours = {{{428, 687}, {532, 738}, {620, 672}}},
    .conditionerPours = {{{204, 723}, {298, 711}}},
    .serumPours = {{{437, 683}, {529, 681}}},
    .serumTarget = {384, 700},
    .serumTraySlot = {650, 244},
};

}  // namespace

eng::ScenePtr BoyHairSpa::createScene() {
    return MakeScene<BoyHairSpa>("BoyHairSpa");
}

std::unique_ptr<BoyHairSpa> BoyHairSpa::create() {
    return MakeLayer<BoyHairSpa>();
}

BoyHairSpa::BoyHairSpa() : HairSpa("BoyHairSpa", kBoyLook) {}
