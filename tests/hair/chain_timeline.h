// The timeline of an activity's chain while a test plays it: the exact time of every step-state
// change (read after each callback and input event, at the time the engine gives that event), the
// sounds played and the completion bursts put on the layer. A test marks the moment of the touch
// that starts a chain and then checks each wait, counted from there, against the numbers it expects.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "frame/ActivityScene.h"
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

// A scene test on a timeline: the game, the timeline, the scene under test, and touches and clock
// runs in the scene layer's space.
class ChainFixture : public ::testing::Test {
  protected:
    // Opens the scene at once; its clock starts with the frame that shows it, which is the mark.
    template <class Scene>
    Scene* OpenScene(eng::ScenePtr (*createScene)()) {
        gh.open(createScene);
        tl.Mark();
        layer = dynamic_cast<ActivityScene*>(gh.layer());
        return dynamic_cast<Scene*>(layer);
    }
    void Attach() { layer = dynamic_cast<ActivityScene*>(gh.layer()); }

    int State(int n) const { return layer->StepState(n); }
    eng::Vec2 At(const eng::Node* n) const {
        return layer->convertToNodeSpace(n->parent()->convertToWorldSpace(n->position()));
    }
    // A point of the character's own space in the layer's, as it is now (the breathing scales it).
    eng::Vec2 OnBody(eng::Vec2 p) const {
        return layer->convertToNodeSpace(layer->character().body->convertToWorldSpace(p));
    }
    eng::Vec2 Target() const { return layer->targetArea()->position(); }
    eng::Vec2 Probe() const { return layer->probe()->position(); }
    eng::Vec2 Marker(int i) const { return layer->rubMarker(i)->position(); }
    void Down(eng::Vec2 p) { gh.downL(p.x, p.y); }
    void Move(eng::Vec2 p) { gh.moveL(p.x, p.y); }
    void Up(eng::Vec2 p) { gh.upL(p.x, p.y); }
    void Tap(eng::Vec2 p) { gh.tapL(p.x, p.y); }
    // `times` moves at p, every other one a unit to the right, so that each is a real move.
    void MoveTimes(eng::Vec2 p, int times) {
        for (int i = 0; i < times; ++i) Move(i % 2 ? p + eng::Vec2{1, 0} : p);
    }
    // Runs the clock to `seconds` after the mark.
    void RunTo(double seconds) { gh.advance(tl.mark() + seconds - gh.now()); }
    double Armed(int n, double timeout = 20) { return tl.ArmedAfter(n, timeout); }
    // Takes the tool of step n at `take`, makes moves at `finger` until one is left, marks, makes the
    // last move (the one that finishes the step) and lifts.
    void Finish(int n, eng::Vec2 take, eng::Vec2 finger, int moves) {
        Down(take);
        MoveTimes(finger, moves - 1);
        EXPECT_EQ(State(n), kStepInHand) << "step " << n << " ends early";
        tl.Mark();
        Move(finger);
        EXPECT_EQ(State(n), kStepDone) << "step " << n << " after " << moves << " moves";
        Up(finger);
    }
    void ExpectBurst(double at, eng::Vec2 where, const char* what) {
        const Timeline::Burst b = tl.BurstAfter(at - 0.0005);
        EXPECT_NEAR(b.time, at, kTimeTolerance) << what;
        EXPECT_NEAR(b.at.x, where.x, 0.01) << what;
        EXPECT_NEAR(b.at.y, where.y, 0.01) << what;
    }

    gametest::GameHost gh;
    Timeline tl{gh};
    ActivityScene* layer = nullptr;
};

// A chained wait: `what` should come `expected` seconds after the mark.
#define EXPECT_WAIT(actual, expected, what) \
    EXPECT_NEAR((actual), (expected), ::chaintest::kTimeTolerance) << what

}  // namespace chaintest
