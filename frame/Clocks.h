// The frame's two clocks: the wall clock over the salon, which keeps the device's local time, and the
// timer clock that sweeps in over the dim backdrop while a pack or a dye sets.
#pragma once

#include <functional>

#include "engine/sprite.h"

class ActivityScene;

class WallClock {
  public:
    explicit WallClock(ActivityScene& scene) : scene_(scene) {}

    // The face at (384, 820), its hands set from the local time read once; they keep time by turning.
    void Make();
    // The hour hand's start angle: h x 30 + m / 2 (integer), with 13..23 less 12.
    static int HourHandStart(int hour, int minute);

    eng::Sprite* hourHand() const { return hourHand_; }
    eng::Sprite* secondsHand() const { return secondsHand_; }

  private:
    ActivityScene& scene_;
    eng::Sprite* face_ = nullptr;
    eng::Sprite* hourHand_ = nullptr;
    eng::Sprite* secondsHand_ = nullptr;
};

class TimerClock {
  public:
    explicit TimerClock(ActivityScene& scene) : scene_(scene) {}

    // The clock waits off the left edge (z 10) with its two hands.
    void Make();
    // 5.7 s: dim in, clock in, tick (`atTick` runs as it starts), clock out at 5.5 s, then `parked`
    // as the backdrop starts fading out. The scene's dim backdrop must be made.
    void Run(std::function<void()> atTick, std::function<void()> parked);
    void ResetHands();

    eng::Sprite* sprite() const { return clock_; }

  private:
    ActivityScene& scene_;
    eng::Sprite* clock_ = nullptr;
    eng::Sprite* small_ = nullptr;
    eng::Sprite* big_ = nullptr;
};
