// The water drops that twinkle on a wet face or head: each drop flashes in, slides 10 down the screen
// while it fades, and waits its turn again, on two random draws made once when the drop is made.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace waterdrops {

// The ten drops on the customer's face in the face spas, the facial and the beard style (layer points).
constexpr std::array<eng::Vec2, 10> kFacePoints{{{310, 582},
                                                 {332, 557},
                                                 {372, 592},
                                                 {420, 562},
                                                 {452, 594},
                                                 {395, 645},
                                                 {359, 646},
                                                 {379, 620},
                                                 {401, 578},
                                                 {341, 583}}};

// A drop's two draws: r1 spreads its start over its turn, r2 its rest after the flash.
struct Draws {
    double r1 = 0;
    double r2 = 0;
};

// Drop k (from 1) on `parent` at its own point (z 1, opacity 0, hidden), its draws taken in that order
// and kept in `draws`, twinkling.
eng::Sprite* Make(eng::Node* parent, eng::Vec2 at, int k, Draws& draws);

// Starts drop k's endless twinkle from where it rests now. A drop that moves must have its old loop
// stopped and this run again: the slide back at the end of a flash would put it at the old point.
void Twinkle(eng::Sprite* drop, int k, Draws draws);

}  // namespace waterdrops
