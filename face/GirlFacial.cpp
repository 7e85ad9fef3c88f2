#include "face/GirlFacial.h"

namespace {

const FacialLook kGirl = {
    Who::Girl,
    {{{205, 444}, {223, 455}, {247, 450}, {159, 337}, {222, 286}}},
    {{{224, 424}, {235, 429}, {247, 436}, {267, 435}, {197, 421}, {188, 433}, {170, 438}, {162, 434}}},
    {212, 383},
    {212, 365},
    "GFacial_FaceDust.png",
    {212, 394},
    "GFacial_FaceMask1.png",
    {212, 394},
    {384, -270},  // her table page waits below the screen until the cap is on
    {396, -239},
    true,
    true,
};

}  // namespace

GirlFacial::GirlFacial() : FacialScene("GirlFacial", kGirl) {}

eng::ScenePtr GirlFacial::createScene() {
    return MakeScene<GirlFacial>("GirlFacial");
}
