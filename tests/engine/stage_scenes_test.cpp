#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/renderer.h"
#include "tests/engine/engine_fixture.h"

namespace {

using enginetest::EngineTest;
using enginetest::makeScene;

// A callback due `at` seconds after its scene starts, recording the stage time it fires at.
void callAt(eng::Node& n, double at, std::vector<double>& log, eng::Stage& stage) {
    n.runAction(eng::Sequence({eng::Delay(at), eng::Call([&log, &stage] { log.push_back(stage.time()); })}));
}

class SceneStack : public EngineTest {};

TEST_F(SceneStack, PushPausesAPendingCallbackAndPopResumesItWithTheTimeLeft) {
    std::vector<double> fired;
    callAt(*main.layer, 1, fired, host.stage());
    int ticks = 0;
    main.layer->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    host.advance(0.3);
    eng::ScenePtr popup;
    makeScene(popup);
    eng::Scene* pop = popup.get();
    host.stage().pushScene(std::move(popup));
    EXPECT_EQ(host.stage().runningScene(), main.scene);  // applied at the frame boundary
    host.step(0);
    EXPECT_EQ(host.stage().runningScene(), pop);
    EXPECT_TRUE(main.scene->isPaused());
    EXPECT_FALSE(host.stage().isActive(main.scene));
    const int ticksAtPush = ticks;
    host.advance(5);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(ticks, ticksAtPush);
    host.stage().popScene();
    host.step(0);
    const double resumedAt = host.now();
    EXPECT_TRUE(host.stage().isActive(main.scene));
    host.advance(0.69);
    EXPECT_TRUE(fired.empty());
    host.advance(0.02);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0] - resumedAt, 0.7, 1e-6);
}

TEST_F(SceneStack, ReplaceFadesThroughBlackAndTheNewSceneClockStartsWithTheFade) {
    std::vector<double> oldFired, newFired;
    callAt(*main.layer, 0.4, oldFired, host.stage());  // the leaving scene runs until the fade ends
    callAt(*main.layer, 0.8, oldFired, host.stage());  // ... and is released after it
    eng::ScenePtr next;
    auto world = makeScene(next);
    callAt(*world.layer, 0.5, newFired, host.stage());  // set up at the request, held until entry
    std::vector<eng::Scene*> changes;
    host.stage().onSceneChanged = [&](eng::Scene* s) { changes.push_back(s); };
    host.advance(0.1);
    host.stage().replaceScene(std::move(next), 0.5f);
    EXPECT_FALSE(world.scene->isRunning());
    host.step(0.05);
    const double fadeStart = host.now();
    EXPECT_TRUE(host.stage().inTransition());
    EXPECT_EQ(host.stage().runningScene(), world.scene);
    EXPECT_EQ(changes, std::vector<eng::Scene*>{world.scene});
    EXPECT_FALSE(host.stage().isActive(main.scene));
    EXPECT_TRUE(host.stage().isActive(world.scene));

    host.advance(0.1);
    eng::RecordingRenderer r;
    host.stage().draw(r);  // first half: the old scene under a darkening overlay
    ASSERT_FALSE(r.items().empty());
    EXPECT_EQ(r.items().back().kind, eng::RecordingRenderer::Item::FillItem);
    EXPECT_NEAR(r.items().back().color.a, 0.4 * 255, 1.5);
    host.advance(0.3);
    host.stage().draw(r);
    EXPECT_NEAR(r.items().back().color.a, 0.4 * 255, 1.5);  // second half: lightening again

    host.advance(0.2);
    EXPECT_FALSE(host.stage().inTransition());
    EXPECT_EQ(oldFired.size(), 1u);  // 0.4 s fired during the fade, 0.8 s never
    host.advance(1);
    EXPECT_EQ(oldFired.size(), 1u);
    ASSERT_EQ(newFired.size(), 1u);
    EXPECT_NEAR(newFired[0] - fadeStart, 0.5, 1e-6);
    EXPECT_EQ(host.stage().stackDepth(), 1u);
}

TEST_F(SceneStack, ReplaceAllReleasesTheCoveredSceneAndItsCallbacksNeverFire) {
    std::vector<double> coveredFired;
    callAt(*main.layer, 2, coveredFired, host.stage());
    main.layer->scheduleOnce([&](float) { coveredFired.push_back(-1); }, 1.5f, "later");
    eng::ScenePtr popup;
    makeScene(popup);
    host.stage().pushScene(std::move(popup));
    host.advance(0.5);
    eng::ScenePtr levels;
    auto world = makeScene(levels);
    host.stage().replaceAllScenes(std::move(levels), 0.5f);
    host.advance(1);
    EXPECT_EQ(host.stage().stackDepth(), 1u);
    EXPECT_EQ(host.stage().runningScene(), world.scene);
    host.stage().popScene();  // nothing is left beneath to go back to
    host.advance(5);
    EXPECT_TRUE(coveredFired.empty());
    EXPECT_TRUE(host.stage().endRequested());
}

TEST_F(SceneStack, PlainReplaceKeepsTheCoveredSceneBeneath) {
    eng::ScenePtr popup;
    makeScene(popup);
    host.stage().pushScene(std::move(popup));
    host.step();
    eng::ScenePtr levels;
    makeScene(levels);
    host.stage().replaceScene(std::move(levels), 0);
    host.step();
    EXPECT_EQ(host.stage().stackDepth(), 2u);
    EXPECT_TRUE(main.scene->isPaused());
}

TEST_F(SceneStack, OfTwoRequestsInOneCallbackTheLastOneWins) {
    eng::ScenePtr a, b;
    auto first = makeScene(a);
    auto second = makeScene(b);
    bool firstReleasedSetUp = false;
    first.layer->runAction(eng::Call([&] { firstReleasedSetUp = true; }));
    main.layer->runAction(eng::Call([&, pa = a.release(), pb = b.release()] {
        host.stage().replaceScene(eng::ScenePtr(pa), 0.5f);
        host.stage().replaceScene(eng::ScenePtr(pb), 0.5f);
        EXPECT_EQ(host.stage().runningScene(), main.scene);
    }));
    host.step();
    EXPECT_EQ(host.stage().runningScene(), second.scene);
    host.advance(1);
    EXPECT_FALSE(firstReleasedSetUp);
}

// A touch or key between frames asks for a scene: the change, its fade and the new scene's clock start
// at the event's time, whatever the frame length that follows.
class EventRequest : public SceneStack, public ::testing::WithParamInterface<int> {};

TEST_P(EventRequest, TakesEffectAtTheEventsTimeAtAnyFrameRate) {
    const double frame = 1.0 / GetParam();
    eng::ScenePtr next;
    auto world = makeScene(next);
    std::vector<double> fired, changes;
    callAt(*world.layer, 0.25, fired, host.stage());
    host.stage().onSceneChanged = [&](eng::Scene*) { changes.push_back(host.stage().time()); };
    main.layer->addKeyListener({[&, pending = next.release()](int) mutable {
        host.stage().replaceScene(eng::ScenePtr(std::exchange(pending, nullptr)), 0.5f);
    }});
    for (int i = 0; i < GetParam(); ++i) host.step(frame);  // one second
    host.stage().keyReleased(eng::kKeyBack);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0], 1.0, 1e-9);
    EXPECT_EQ(host.stage().runningScene(), world.scene);  // no frame has passed
    EXPECT_TRUE(host.stage().inTransition());
    for (int i = 0; i < GetParam() / 2 - 1; ++i) host.step(frame);
    EXPECT_TRUE(host.stage().inTransition());  // one frame short of the fade's 0.5 s
    host.step(frame);
    EXPECT_FALSE(host.stage().inTransition());
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 1.25, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, EventRequest, ::testing::Values(60, 240),
                         [](const auto& info) { return "Fps" + std::to_string(info.param); });

// A callback inside a frame asks for a scene: the change happens at the callback's due time, so the
// incoming scene's clock, the fade and the cover all count from there, whatever the frame length.
struct CallbackRequestCase {
    const char* name;
    double due;  // when the callback asking for the change is due
    bool push;   // a push (popped again 0.3 s later by the pushed scene), else a replace with a 0.5 s fade
    int fps;
};

// A simulation that adds up the time it is stepped for (the sum outlives its scene).
class Stepped : public eng::Node {
  public:
    explicit Stepped(double& total) : total_(total) { setWantsStep(true); }
    void step(double dt) override { total_ += dt; }

  private:
    double& total_;
};

void PrintTo(const CallbackRequestCase& c, std::ostream* os) {
    *os << c.name << " at " << c.fps << " fps";
}

class CallbackRequest : public SceneStack, public ::testing::WithParamInterface<CallbackRequestCase> {};

TEST_P(CallbackRequest, TakesEffectAtTheCallbacksDueTimeAtAnyFrameRate) {
    const auto& c = GetParam();
    const double frame = 1.0 / c.fps;
    eng::ScenePtr next;
    auto world = makeScene(next);
    std::vector<double> fired, scheduled, changes, coveredFired, leavingFired;
    callAt(*world.layer, 0.25, fired, host.stage());
    double incomingSim = 0, mainSim = 0;
    world.layer->addChild(std::make_unique<Stepped>(incomingSim));
    main.layer->addChild(std::make_unique<Stepped>(mainSim));
    world.layer->scheduleOnce([&](float) { scheduled.push_back(host.stage().time()); }, 0.125f, "once");
    if (c.push)
        world.layer->runAction(eng::Sequence({eng::Delay(0.3), eng::Call([&] { host.stage().popScene(); })}));
    host.stage().onSceneChanged = [&](eng::Scene*) { changes.push_back(host.stage().time()); };
    main.layer->runAction(
        eng::Sequence({eng::Delay(c.due), eng::Call([&, pending = next.release()]() mutable {
                           eng::ScenePtr s(std::exchange(pending, nullptr));
                           if (c.push)
                               host.stage().pushScene(std::move(s));
                           else
                               host.stage().replaceScene(std::move(s), 0.5f);
                       })}));
    // Due 4 ms after the change: covered, it waits out the 0.3 s of the pushed scene; leaving, it runs
    // in the fade. Due 2 ms after the fade's end, it never runs.
    callAt(*main.layer, c.due + 0.004, coveredFired, host.stage());
    callAt(*main.layer, c.due + 0.502, leavingFired, host.stage());
    const double fadeEnd = c.due + 0.5;
    bool fadingAtFadeEnd = false;
    while (host.now() < c.due + 1 - 1e-9) {
        host.step(frame);
        if (!c.push && host.now() <= fadeEnd - 1e-9) fadingAtFadeEnd = host.stage().inTransition();
    }
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes[0], c.due, 1e-9);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], c.due + 0.25, 1e-9);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NEAR(scheduled[0], c.due + 0.125, 1e-6);  // schedules take float seconds
    // Simulations step for the part of the frame in which their scene runs: the covered scene not
    // while covered, the leaving one until its fade ends, the incoming one from the change.
    if (c.push) {
        EXPECT_NEAR(mainSim, host.now() - 0.3, 1e-9);
    } else {
        EXPECT_NEAR(mainSim, c.due + 0.5, 1e-9);
        EXPECT_NEAR(incomingSim, host.now() - c.due, 1e-9);
    }
    if (c.push) {
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_NEAR(changes[1], c.due + 0.3, 1e-9);
        ASSERT_EQ(coveredFired.size(), 1u);
        EXPECT_NEAR(coveredFired[0], c.due + 0.004 + 0.3, 1e-9);
        EXPECT_EQ(host.stage().runningScene(), main.scene);
    } else {
        EXPECT_TRUE(fadingAtFadeEnd);
        EXPECT_FALSE(host.stage().inTransition());
        ASSERT_EQ(coveredFired.size(), 1u);
        EXPECT_NEAR(coveredFired[0], c.due + 0.004, 1e-9);
        EXPECT_TRUE(leavingFired.empty());
        EXPECT_EQ(host.stage().runningScene(), world.scene);
    }
}

INSTANTIATE_TEST_SUITE_P(DueTimes, CallbackRequest,
                         ::testing::Values(CallbackRequestCase{"ReplaceAt10ms", 0.01, false, 60},
                                           CallbackRequestCase{"ReplaceAt10ms", 0.01, false, 240},
                                           CallbackRequestCase{"ReplaceAt1005ms", 1.005, false, 60},
                                           CallbackRequestCase{"ReplaceAt1005ms", 1.005, false, 240},
                                           CallbackRequestCase{"PushAt10ms", 0.01, true, 60},
                                           CallbackRequestCase{"PushAt10ms", 0.01, true, 240},
                                           CallbackRequestCase{"PushAt1005ms", 1.005, true, 60},
                                           CallbackRequestCase{"PushAt1005ms", 1.005, true, 240}),
                         [](const auto& info) {
                             return std::string(info.param.name) + "Fps" + std::to_string(info.param.fps);
                         });

TEST_F(SceneStack, APushFromATouchEndsTheHeldTouchInTheCoveredSceneAtOnce) {
    eng::ScenePtr popup;
    auto world = makeScene(popup);
    int ended = 0;
    eng::TouchListener l;
    l.onBegan = [&, pending = popup.release()](eng::Touch&) mutable {
        host.stage().pushScene(eng::ScenePtr(std::exchange(pending, nullptr)));
        return true;
    };
    l.onEnded = [&](eng::Touch&) { ++ended; };
    main.layer->addTouchListener(l);
    host.stage().touchDown({10, 10});
    EXPECT_EQ(host.stage().runningScene(), world.scene);
    EXPECT_TRUE(main.scene->isPaused());
    EXPECT_EQ(ended, 1);
    host.stage().touchUp({10, 10});
    EXPECT_EQ(ended, 1);
}

TEST_F(SceneStack, APushFromACallbackEndsTheHeldTouchInTheCoveredSceneAtTheCallbacksTime) {
    eng::ScenePtr popup;
    auto world = makeScene(popup);
    std::vector<double> ended;
    eng::TouchListener l;
    l.onBegan = [](eng::Touch&) { return true; };
    l.onEnded = [&](eng::Touch&) { ended.push_back(host.stage().time()); };
    main.layer->addTouchListener(l);
    main.layer->runAction(
        eng::Sequence({eng::Delay(0.01), eng::Call([&, pending = popup.release()]() mutable {
                           host.stage().pushScene(eng::ScenePtr(std::exchange(pending, nullptr)));
                       })}));
    host.stage().touchDown({10, 10});
    host.step(1.0 / 60);
    EXPECT_EQ(host.stage().runningScene(), world.scene);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended[0], 0.01, 1e-9);
    host.stage().touchUp({10, 10});  // the covered scene hears no second end
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(SceneStack, AStoppedLoopFreezesTimeAndRestartsWithAZeroStep) {
    auto* n = sprite("n");
    n->runAction(eng::MoveBy(1, {100, 0}));
    host.advance(0.5);
    host.stage().stopLoop();
    host.step(10);
    EXPECT_NEAR(host.now(), 0.5, 1e-9);
    host.stage().startLoop();
    host.step(10);  // the time away does not count
    EXPECT_NEAR(n->position().x, 50, 1e-3);
    host.step(0.25);
    EXPECT_NEAR(n->position().x, 75, 1e-3);
}

TEST_F(SceneStack, AfterEventReportsEachCallbackScheduleAndInputAtItsTime) {
    std::vector<double> events;
    host.stage().afterEvent = [&](double t) { events.push_back(t); };
    main.layer->runAction(eng::Sequence({eng::Delay(0.25), eng::Call([] {})}));
    main.layer->scheduleOnce([](float) {}, 0.3f, "once");
    host.step(0.5);
    host.stage().keyReleased(eng::kKeyBack);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NEAR(events[0], 0.25, 1e-9);
    EXPECT_NEAR(events[1], 0.3, 1e-6);  // schedules take float seconds
    EXPECT_NEAR(events[2], 0.5, 1e-9);
}

TEST_F(SceneStack, EndStopsTheLoopAfterTheFrame) {
    main.layer->runAction(eng::Call([&] { host.stage().end(); }));
    host.step();
    EXPECT_TRUE(host.stage().endRequested());
    const auto frames = host.stage().frameCount();
    host.advance(1);
    EXPECT_EQ(host.stage().frameCount(), frames);
}

}  // namespace
