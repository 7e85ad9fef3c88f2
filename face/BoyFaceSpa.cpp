#include "face/BoyFaceSpa.h"

namespace {

const FaceSpaLook kBoyLook{
    Who::Boy,
    "FSpa_FaceMask%d.png",
    {230, 361},
    {{{187, 346}, {176, 337}, {200, 325}, {268, 342}, {284, 327}}},
    {{{253, 405}, {272, 411}, {265, 403}, {277, 405}, {199, 401}, {206, 400}, {180, 406}, {196, 398}}},
    {230, 360},
    false,
    {230, 334},
    {{{180, 360}, {280, 360}}},
    {{{183, 366}, {278, 367}}},
    {{{184, 330}, {280, 330}}},
    {{{332, 590}, {430, 590}}},
    {{{330, 580}, {430, 580}}},
    {376, 571},
    false,
};

}  // namespace

eng::ScenePtr BoyFaceSpa::createScene() {
    return MakeScene<BoyFaceSpa>("BoyFaceSpa");
}

std::unique_ptr<BoyFaceSpa> BoyFaceSpa::create() {
    return MakeLayer<BoyFaceSpa>();
}

BoyFaceSpa::BoyFaceSpa() : FaceSpa("BoyFaceSpa", kBoyLook) {}
