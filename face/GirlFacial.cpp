/*
 * Supplies the girl's look to FacialScene, which runs the facial.
 */
#include "face/GirlFacial.h"

namespace {

// FacialScene keeps a reference to this, so it must stay at namespace scope. The cap flag and the
// table positions belong together: CapOn is what raises the table page from below the screen.
const FacialLook kGirl = {
    .who = Who::Girl,
    .pimples = {{{205, 444}, {223, 455}, {247, 450}, {159, 337}, {222, 286}}},
    .browHairs =
        {{{224, 424}, {235, 429}, {247, 436}, {267, 435}, {197, 421}, {188, 433}, {170, 438}, {162, 434}}},
    .darkCircles = {212, 383},
    .noseDust = {212, 365},
    .faceDust = "GFacial_FaceDust.png",
    .faceDustAt = {212, 394},
    .faceMask = "GFacial_FaceMask1.png",
    .faceMaskAt = {212, 394},
    .tableBowlAt = {384, -270},  // her table page waits below the screen until the cap is on
    .tableBrushAt = {396, -239},
    .hairCap = true,
    .honeyBurstOnLanding = true,
};

}  // namespace

GirlFacial::GirlFacial() : FacialScene("GirlFacial", kGirl) {}

eng::ScenePtr GirlFacial::createScene() {
    return MakeScene<GirlFacial>("GirlFacial");
}
