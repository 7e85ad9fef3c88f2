/*
 * Supplies the girl's picture names, positions and cap setting to the shared FaceSpa scene, and
 * offers ways to create that scene or its layer.
 */
#include "face/GirlFaceSpa.h"

namespace {

// Paired spots keep one order: the smaller x comes first in patches, pads, blobs and both target
// lists, so an index means the same side throughout.
const FaceSpaLook kGirlLook{
    .who = Who::Girl,
    .maskFormat = "GFSpa_FaceMask%d.png",
    .mask = {212, 394},
    .pimples = {{{205, 444}, {223, 455}, {247, 450}, {159, 337}, {222, 286}}},
    .browHairs =
        {{{224, 424}, {235, 429}, {247, 436}, {267, 435}, {197, 421}, {188, 433}, {170, 438}, {162, 434}}},
    .darkCircles = {212, 383},
    .darkCirclesUnderClosedEyes = true,
    .noseDust = {212, 365},
    .patches = {{{167, 381}, {260, 381}}},
    .pads = {{{170, 390}, {260, 390}}},
    .gelBlobs = {{{165, 350}, {265, 350}}},
    .patchTargets = {{{332, 600}, {430, 600}}},
    .patchOffTargets = {{{330, 590}, {430, 590}}},
    .showerTarget = {383, 619},
    .hairCap = true,
};

}  // namespace

eng::ScenePtr GirlFaceSpa::createScene() {
    return MakeScene<GirlFaceSpa>("GirlFaceSpa");
}

std::unique_ptr<GirlFaceSpa> GirlFaceSpa::create() {
    return MakeLayer<GirlFaceSpa>();
}

GirlFaceSpa::GirlFaceSpa() : FaceSpa("GirlFaceSpa", kGirlLook) {}
