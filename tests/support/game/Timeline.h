// Timing checks for activity scenes. The timeline of an activity's chain while a test plays it: the
// exact time of every step-state change (read after each callback and input event, at the time the
// engine gives that event), the sounds played and the completion bursts put on the layer. A test
// marks the moment of the touch that starts a chain and then checks each wait, counted from there,
// against the numbers it expects. Beside it, the check for tests that run whole frames: a moment
// that must fall between its time and one frame after it, and the sounds played, from a mark.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/particles.h"
#include "frame/ActivityScene.h"
#include "tests/support/game/ActivityDriver.h"
#include "tests/support/game/GameHost.h"

namespace clocktest {

// The times of every play of `file` at or after the mark, less the mark.
inline std::vector<double> PlaysSince(const eng::RecordingAudio& audio, const std::string& file,
                                      double mark) {
    std::vector<double> at;
    for (const auto& c : audio.calls())
        if (c.op == "play" && c.file == file && c.time + 1e-9 >= mark) at.push_back(c.time - mark);
    return at;
}

// `took` seconds from the mark fell within the frame that ends at or after `seconds`.
inline void ExpectWithinAFrame(double took, double seconds, double frame, const std::string& what) {
    EXPECT_GE(took, seconds - 1e-6) << what << " early";
    EXPECT_LE(took, seconds + frame + 1e-6) << what << " late";
}

// Every play of `file` from the mark on, each within a frame of its expected seconds after the mark.
inline void ExpectPlays(const eng::RecordingAudio& audio, const std::string& file, double mark, double frame,
                        const std::vector<double>& expected) {
    const std::vector<double> at = PlaysSince(audio, file, mark);
    ASSERT_EQ(at.size(), expected.size()) << file;
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], expected[i], frame + 1e-6) << file << " play " << i + 1;
}

// For tests that run whole frames at a chosen rate: a mark, the frame step, and the checks counted
// from the mark (or from another moment given).
class FrameClock {
  public:
    explicit FrameClock(gametest::GameHost& game) : game_(game) {}

    double Dt() const { return game_.host().frameStep; }
    void Frame() { game_.host().step(Dt()); }
    // Runs the clock to `at`, counted from the mark, when that is still ahead.
    void RunTo(double at) {
        const double left = mark + at - game_.now();
        if (left > 0) game_.advance(left);
    }
    // `pred` turns true between `seconds` and a frame after it, counted from `from`.
    void HoldsAfter(const std::function<bool()>& pred, double from, double seconds, const std::string& what) {
        ASSERT_TRUE(game_.runUntil(pred, from + seconds + 2 - game_.now())) << what << " never";
        ExpectWithinAFrame(game_.now() - from, seconds, Dt(), what);
    }
    void HoldsAfter(const std::function<bool()>& pred, double seconds, const std::string& what) {
        HoldsAfter(pred, mark, seconds, what);
    }
    // Step n of the running activity is armed within a frame of `seconds` after the mark; then one
    // frame more, as a touch reaches the frame after the arming.
    void ArmsAfter(int n, double seconds) {
        const auto* scene = dynamic_cast<const ActivityScene*>(game_.layer());
        ASSERT_NE(scene, nullptr);
        HoldsAfter([&] { return scene->StepState(n) == kStepArmed; }, seconds,
                   "step " + std::to_string(n) + " armed");
        Frame();
    }
    // Every play of `file` from the mark on, each within a frame of its expected seconds.
    void ExpectPlays(const std::string& file, const std::vector<double>& expected) {
        clocktest::ExpectPlays(game_.audio(), file, mark, Dt(), expected);
    }
    static void ExpectAt(eng::Vec2 got, eng::Vec2 want, const std::string& what, float tol = 0.01f) {
        EXPECT_NEAR(got.x, want.x, tol) << what;
        EXPECT_NEAR(got.y, want.y, tol) << what;
    }

    double mark = 0;

  private:
    gametest::GameHost& game_;
};

}  // namespace clocktest

namespace chaintest {

// Chained actions run to the exact time (the engine hands leftover time on), so 1 ms is plenty.
constexpr double kTimeTolerance = 0.001;
constexpr int kSeenBurst = 424242;  // tag left on a burst once the timeline has noted it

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
            SampleBursts(at);
        };
        // The frame reports every step change as it is made, several in one handler if need be; only
        // the scene under test (the running layer) counts.
        ActivityScene::SetStepObserver([this](const ActivityScene& s, int n, int state) {
            if (&s == scene()) changes_.push_back({gh_.stage().time(), n, state});
        });
        SampleBursts(gh_.now());
    }
    ~Timeline() {
        ActivityScene::SetStepObserver(nullptr);
        gh_.stage().afterEvent = previous_;
    }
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
    // The nth play of `file` at or after the mark, less the mark; -1 when none.
    double Sound(const std::string& file, int nth = 1) const {
        const std::vector<double> at = clocktest::PlaysSince(gh_.audio(), file, mark_);
        return nth >= 1 && nth <= int(at.size()) ? at[nth - 1] : -1;
    }
    int SoundCount(const std::string& file) const {
        return int(clocktest::PlaysSince(gh_.audio(), file, mark_).size());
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
    void SampleBursts(double at) {
        ActivityScene* s = scene();
        if (!s) return;
        for (eng::Node* c : s->children()) {
            auto* p = dynamic_cast<eng::ParticleEffect*>(c);
            if (!p || p->tag() == kSeenBurst || p->file().rfind("EventParticle", 0) != 0) continue;
            p->setTag(kSeenBurst);
            bursts_.push_back({at, p->position()});
        }
    }

    gametest::GameHost& gh_;
    std::function<void(double)> previous_;
    std::vector<Change> changes_;
    std::vector<Burst> bursts_;
    double mark_ = 0;
};

// A scene test on a timeline: the game, the timeline, the scene under test, and touches and clock
// runs in the scene layer's space.
class ChainFixture : public ::testing::Test, public gametest::OwnGame, public gametest::ActivityDriver {
  protected:
    ChainFixture() : ActivityDriver(ownGame) {}
    // Opens the scene at once; its clock starts with the frame that shows it, which is the mark.
    template <class Scene>
    Scene* OpenScene(eng::ScenePtr (*createScene)()) {
        gh.open(createScene);
        tl.Mark();
        layer = dynamic_cast<ActivityScene*>(gh.layer());
        Scene* scene = dynamic_cast<Scene*>(layer);
        if (scene)
            Drive(scene);
        else
            Drive(layer);
        return scene;
    }
    void Attach() {
        layer = dynamic_cast<ActivityScene*>(gh.layer());
        Drive(layer);
    }

    // A point of the character's own space in the layer's, as it is now (the breathing scales it).
    eng::Vec2 OnBody(eng::Vec2 p) const {
        return layer->convertToNodeSpace(layer->character().body->convertToWorldSpace(p));
    }
    eng::Vec2 Probe() const { return layer->probe()->position(); }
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
    // The same, with the tool taken from its tray.
    void Finish(int n, eng::Vec2 finger, int moves) { Finish(n, Tray(n), finger, moves); }
    void ExpectBurst(double at, eng::Vec2 where, const char* what) {
        const Timeline::Burst b = tl.BurstAfter(at - 0.0005);
        EXPECT_NEAR(b.time, at, kTimeTolerance) << what;
        EXPECT_NEAR(b.at.x, where.x, 0.01) << what;
        EXPECT_NEAR(b.at.y, where.y, 0.01) << what;
    }

    Timeline tl{gh};
    ActivityScene* layer = nullptr;
};

// A chained wait: `what` should come `expected` seconds after the mark.
#define EXPECT_WAIT(actual, expected, what) \
    EXPECT_NEAR((actual), (expected), ::chaintest::kTimeTolerance) << what

}  // namespace chaintest
