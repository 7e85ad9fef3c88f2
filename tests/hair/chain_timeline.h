// The timeline of an activity's chain while a test plays it: the exact time of every step-state
// change (read after each callback and input event, at the time the engine gives that event), the
// sounds played and the completion bursts put on the layer. A test marks the moment of the touch
// that starts a chain and then checks each wait, counted from there, against the numbers it expects.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "face/ActivityScene.h"
#include "tests/support/game/GameHost.h"

namespace chaintest {

// Chained actions run to the exact time (the engine hands leftover time on), so 1 ms is plenty.
constexpr double kTimeTolerance = 0.001;
constexpr int kSeenBurst = 424242;  // tag left on a burst once the timeline has noted it

#define EXPECT_POINT(p, x_, y_)                \
    do {                                       \
        const ::eng::Vec2 at_ = (p);           \
        EXPECT_NEAR(at_.x, (x_), 0.01f) << #p; \
        EXPECT_NEAR(at_.y, (y_), 0.01f) << #p; \
    } while (0)

class Timeline {
  public:
    struct Change {
        double time;
        int step;
        int state;
    };
    struct Burst {
        double time;
        eng::Vec2 at;
    };

    explicit Timeline(gametest::GameHost& gh) : gh_(gh) {
        previous_ = gh_.stage().afterEvent;
        gh_.stage().afterEvent = [this](double at) {
            if (previous_) previous_(at);
            Sample(at);
        };
        Sample(gh_.now());
    }
    ~Timeline() { gh_.stage().afterEvent = previous_; }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    ActivityScene* scene() const { return dynamic_cast<ActivityScene*>(gh_.layer()); }

    // The next touch starts the chain: waits are counted from now.
    void Mark() { mark_ = gh_.now(); }
    double mark() const { return mark_; }

    // The last time step n took `state` at or after the mark, less the mark; -1 when it did not.
    double Since(int n, int state) const {
        for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
            if (it->time + 1e-9 >= mark_ && it->step == n && it->state == state) return it->time - mark_;
        return -1;
    }
    // Runs until step n is armed, then one frame more (a touch reaches the frame after the arming);
    // answers how long after the mark it was armed, or -1 when it never was.
    double ArmedAfter(int n, double timeout = 20) {
        ActivityScene* s = scene();
        if (!s || !gh_.runUntil([&] { return scene() && scene()->StepState(n) == kStepArmed; }, timeout))
            return -1;
        gh_.host().step(gh_.host().frameStep);
        return Since(n, kStepArmed);
    }
    // The first play of `file` at or after the mark, less the mark; -1 when none.
    double Sound(const std::string& file, int nth = 1) const {
        for (const auto& c : gh_.audio().calls())
            if (c.op == "play" && c.file == file && c.time + 1e-9 >= mark_ && --nth == 0)
                return c.time - mark_;
        return -1;
    }
    int SoundCount(const std::string& file) const {
        int n = 0;
        for (const auto& c : gh_.audio().calls())
            n += c.op == "play" && c.file == file && c.time + 1e-9 >= mark_;
        return n;
    }
    // Bursts put on the layer since the mark, with their times less the mark.
    std::vector<Burst> Bursts() const {
        std::vector<Burst> out;
        for (const Burst& b : bursts_)
            if (b.time + 1e-9 >= mark_) out.push_back({b.time - mark_, b.at});
        return out;
    }
    // The first burst at or after `after` seconds from the mark.
    Burst BurstAfter(double after = 0) const {
        for (const Burst& b : Bursts())
            if (b.time + 1e-9 >= after) return b;
        return {-1, {}};
    }

  private:
    void Sample(double at) {
        ActivityScene* s = scene();
        if (!s) return;
        if (s != scene_) {  // a new scene or a new instance starts from its own states
            scene_ = s;
            for (int n = 1; n <= ActivityScene::kSteps; ++n) states_[n] = s->StepState(n);
        }
        for (int n = 1; n <= ActivityScene::kSteps; ++n) {
            const int now = s->StepState(n);
            if (now == states_[n]) continue;
            states_[n] = now;
            changes_.push_back({at, n, now});
        }
        for (eng::Node* c : s->children()) {
            auto* p = dynamic_cast<eng::ParticleEffect*>(c);
            if (!p || p->tag() == kSeenBurst || p->file().rfind("EventParticle", 0) != 0) continue;
            p->setTag(kSeenBurst);
            bursts_.push_back({at, p->position()});
        }
    }

    gametest::GameHost& gh_;
    std::function<void(double)> previous_;
    ActivityScene* scene_ = nullptr;
    std::array<int, ActivityScene::kSteps + 1> states_{};
    std::vector<Change> changes_;
    std::vector<Burst> bursts_;
    double mark_ = 0;
};

// A chained wait: `what` should come `expected` seconds after the mark.
#define EXPECT_WAIT(actual, expected, what) \
    EXPECT_NEAR((actual), (expected), ::chaintest::kTimeTolerance) << what

}  // namespace chaintest
