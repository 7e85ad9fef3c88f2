#include "face/GirlFaceSpa.h"

namespace {

const FaceSpaLook kGirlLook{
    Who::Girl,
    "GFSpa_FaceMask%d.png",
    {212, 394},
    {{{205, 444}, {223, 455}, {247, 450}, {159, 337}, {222, 286}}},
    {{{224, 424}, {235, 429}, {247, 436}, {267, 435}, {197, 421}, {188, 433}, {170, 438}, {162, 434}}},
    {212, 383},
    true,
    {212, 365},
    {{{167, 381}, {260, 381}}},
    {{{170, 390}, {260, 390}}},
    {{{165, 350}, {265, 350}}},
    {{{332, 600}, {430, 600}}},
    {{{330, 590}, {430, 590}}},
    {383, 619},
    true,
};

}  // namespace

eng::ScenePtr GirlFaceSpa::createScene() {
    return MakeScene<GirlFaceSpa>("GirlFaceSpa");
}

std::unique_ptr<GirlFaceSpa> GirlFaceSpa::create() {
    return MakeLayer<GirlFaceSpa>();
}

GirlFaceSpa::GirlFaceSpa() : FaceSpa("GirlFaceSpa", kGirlLook) {}
