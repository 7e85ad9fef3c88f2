// The water drops' twinkle as a model to check a drop against at any moment: drop k waits
// k x (0.2 + 0.3 r1) s, shows at opacity 255 and sinks 10 px in 0.5 s while fading out over the last
// 0.1 s of it, jumps back to its point and rests 0.1 + 0.1 r2 s, for ever.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace twinkletest {

struct Draws {
    double r1, r2;
};

inline double WaitOf(int k, Draws d) {
    return k * (0.2 + 0.3 * d.r1);
}
inline double PeriodOf(int k, Draws d) {
    return WaitOf(k, d) + 0.5 + 0.1 + 0.1 * d.r2;
}

// Is t within a little of a moment the drop changes at? Such samples are left out.
inline bool NearEdge(double t, std::initializer_list<double> edges) {
    for (double e : edges)
        if (std::abs(t - e) < 2e-3) return true;
    return false;
}

// Drop k `t` seconds after its twinkle started, resting at `rest` in its parent's space.
inline void ExpectTwinkle(const eng::Sprite& drop, eng::Vec2 rest, int k, Draws d, double t) {
    const double wait = WaitOf(k, d), period = PeriodOf(k, d);
    const double phase = std::fmod(t, period);
    if (NearEdge(phase, {0, wait, wait + 0.4, wait + 0.5, period})) return;
    SCOPED_TRACE("drop " + std::to_string(k) + " at " + std::to_string(t));
    EXPECT_NEAR(drop.position().x, rest.x, 0.01);
    if (phase < wait || phase > wait + 0.5) {  // waiting, unseen, at its point
        EXPECT_EQ(drop.opacity(), 0);
        EXPECT_NEAR(drop.position().y, rest.y, 0.01);
        return;
    }
    const double into = phase - wait;
    EXPECT_NEAR(drop.position().y, rest.y - 10 * into / 0.5, 0.2);
    if (into < 0.4) {
        EXPECT_EQ(drop.opacity(), 255);
    } else {
        EXPECT_NEAR(drop.opacity(), 255 * (0.5 - into) / 0.1, 4);
    }
}

}  // namespace twinkletest
