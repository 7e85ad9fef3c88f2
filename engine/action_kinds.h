// Engine-internal building blocks of the action catalogue: timed (interval) and instant actions.
#pragma once

#include "engine/action.h"
#include "engine/node.h"

namespace eng {

// Time differences below this count as "arrived", so sums of frame steps end exactly on time.
constexpr double kTimeEpsilon = 1e-9;

// A timed action driven by the fraction of its duration that has passed.
class Interval : public Action {
  public:
    explicit Interval(double seconds) : Action(seconds < 0 ? 0 : seconds) {}
    double advance(double dt) override;
    // t is the fraction of time, 0..1 (eases may pass values outside); the last call has exactly 1.
    virtual void update(double t) = 0;
};

// An action that happens at one moment and takes no time.
class Instant : public Action {
  public:
    Instant() : Action(0) {}
    double advance(double dt) override;
    ActionPtr reversed() const override = 0;

  protected:
    virtual void run(double dtLeft) = 0;
};

// A move whose offset from the start is a function of time; applied additively so that moves run
// at the same time on one node add up.
class OffsetAction : public Interval {
  public:
    using Interval::Interval;
    void start(Node* target) override;
    void update(double t) override;

  protected:
    virtual Vec2 offset(double t) const = 0;
    virtual bool landsOn(Vec2 startPos, Vec2& end) const = 0;  // the exact end point, when known

  private:
    Vec2 start_, applied_, expected_;
    bool disturbed_ = false;
};

}  // namespace eng
