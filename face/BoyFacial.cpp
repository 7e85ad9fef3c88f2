/*
 * Hands the boy's facial data to the shared FacialScene.
 */
#include "face/BoyFacial.h"

namespace {

// Pimples, brow hairs, dark circles and nose dust have the same positions as kBoyLook in
// BoyFaceSpa.cpp, but as separate copies, so moving one in both activities takes two edits.
const FacialLook kBoy = {
    .who = Who::Boy,
    .pimples = {{{187, 346}, {176, 337}, {200, 325}, {268, 342}, {284, 327}}},
    .browHairs =
        {{{253, 405}, {272, 411}, {265, 403}, {277, 405}, {199, 401}, {206, 400}, {180, 406}, {196, 398}}},
    .darkCircles = {230, 360},
    .noseDust = {230, 334},
    .faceDust = "Facial_BoyFaceDust.png",
    .faceDustAt = {224, 364},
    .faceMask = "Facial_FaceMask1.png",
    .faceMaskAt = {230, 361},
    .tableBowlAt = {384, 230},
    .tableBrushAt = {396, 261},
    .hairCap = false,
    .honeyBurstOnLanding = false,
};

}  // namespace

BoyFacial::BoyFacial() : FacialScene("BoyFacial", kBoy) {}

eng::ScenePtr BoyFacial::createScene() {
    return MakeScene<BoyFacial>("BoyFacial");
}
