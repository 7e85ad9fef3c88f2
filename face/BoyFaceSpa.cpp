/*
 * Supplies the boy's positions and pictures to the shared FaceSpa scene, which runs the steps, and
 * wraps that scene for creation.
 */
#include "face/BoyFaceSpa.h"

namespace {

// Face positions are in the body sprite's coordinates, while patchTargets, patchOffTargets and
// showerTarget are scene points. The mask's %d takes 1 to 4 for the chosen pack.
const FaceSpaLook kBoyLook{
    .who = Who::Boy,
    .maskFormat = "FSpa_FaceMask%d.png",
    .mask = {230, 361},
    .pimples = {{{187, 346}, {176, 337}, {200, 325}, {268, 342}, {284, 327}}},
    .browHairs =
        {{{253, 405}, {272, 411}, {265, 403}, {277, 405}, {199, 401}, {206, 400}, {180, 406}, {196, 398}}},
    .darkCircles = {230, 360},
    .darkCirclesUnderClosedEyes = false,
    .noseDust = {230, 334},
    .patches = {{{180, 360}, {280, 360}}},
    .pads = {{{183, 366}, {278, 367}}},
    .gelBlobs = {{{184, 330}, {280, 330}}},
    .patchTargets = {{{332, 590}, {430, 590}}},
    .patchOffTargets = {{{330, 580}, {430, 580}}},
    .showerTarget = {376, 571},
    .hairCap = false,
};

}  // namespace

eng::ScenePtr BoyFaceSpa::createScene() {
    return MakeScene<BoyFaceSpa>("BoyFaceSpa");
}

std::unique_ptr<BoyFaceSpa> BoyFaceSpa::create() {
    return MakeLayer<BoyFaceSpa>();
}

BoyFaceSpa::BoyFaceSpa() : FaceSpa("BoyFaceSpa", kBoyLook) {}
