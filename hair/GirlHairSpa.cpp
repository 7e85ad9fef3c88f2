/*
 * Supplies the girl's positions to the shared hair spa and makes her scene and layer, adding no
 * steps of its own to HairSpa.
 */
#include "hair/GirlHairSpa.h"

namespace {

// Designated initialisers have to stay in the order in which HairSpaLook declares its fields, or
// this no longer compiles. The blob and pour lists agree in length: three shampoo blobs with three
// pours, two conditioner blobs with two, two serum blobs with two. Change both lists of a pair
// together to keep that match.
const HairSpaLook kGirlLook{
    .who = Who::Girl,
    .createScene = &GirlHairSpa::createScene,
    .characterAt = {389, 221},
    .bubbles = {{131, 333}, {105, 353}, {86, 382},  {75, 409},  {104, 421}, {79, 448},  {71, 480},
                {75, 510},  {92, 544},  {117, 569}, {151, 580}, {176, 590}, {207, 584}, {240, 586},
                {265, 576}, {295, 570}, {317, 551}, {335, 531}, {356, 506}, {357, 490}, {345, 459},
                {359, 427}, {345, 398}, {341, 375}, {325, 349}, {299, 336}, {321, 421}, {311, 456},
                {314, 493}, {278, 484}, {243, 489}, {210, 494}, {177, 491}, {153, 478}, {128, 452},
                {103, 475}, {104, 511}, {123, 533}, {146, 549}, {179, 552}, {217, 552}, {253, 544},
                {282, 529}, {297, 520}, {259, 514}, {222, 524}, {164, 522}, {195, 523}, {138, 499},
                {127, 584}},
    .wetSpots = {{156, 487}, {122, 386}, {126, 249}, {269, 488}, {293, 355}, {278, 230}},
    .shampooBlobs = {{{137, 494}, {235, 542}, {323, 476}}},
    .conditionerBlobs = {{{161, 531}, {280, 516}}},
    .serumBlobs = {{{182, 520}, {285, 495}}},
    .shampooPours = {{{442, 704}, {544, 754}, {636, 689}}},
    .conditionerPours = {{{197, 740}, {322, 735}}},
    .serumPours = {{{467, 728}, {562, 675}}},
    .serumTarget = {400, 700},
    .serumTraySlot = {596, 243},
};

}  // namespace

eng::ScenePtr GirlHairSpa::createScene() {
    return MakeScene<GirlHairSpa>("GirlHairSpa");
}

std::unique_ptr<GirlHairSpa> GirlHairSpa::create() {
    return MakeLayer<GirlHairSpa>();
}

GirlHairSpa::GirlHairSpa() : HairSpa("GirlHairSpa", kGirlLook) {}
