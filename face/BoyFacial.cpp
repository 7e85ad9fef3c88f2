#include "face/BoyFacial.h"

namespace {

const FacialLook kBoy = {
    Who::Boy,
    {{{187, 346}, {176, 337}, {200, 325}, {268, 342}, {284, 327}}},
    {{{253, 405}, {272, 411}, {265, 403}, {277, 405}, {199, 401}, {206, 400}, {180, 406}, {196, 398}}},
    {230, 360},
    {230, 334},
    "Facial_BoyFaceDust.png",
    {224, 364},
    "Facial_FaceMask1.png",
    {230, 361},
    {384, 230},
    {396, 261},
    false,
    false,
};

}  // namespace

BoyFacial::BoyFacial() : FacialScene("BoyFacial", kBoy) {}

eng::ScenePtr BoyFacial::createScene() {
    return MakeScene<BoyFacial>("BoyFacial");
}
