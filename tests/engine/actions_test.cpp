/*
 * Runs engine actions on nodes under a test host whose clock moves only when a test moves it, then
 * checks node state and callback times. A test builds its nodes, starts actions with runAction,
 * and drives time with host.step for a single frame or host.advance for a span of frames.
 * Callbacks read the stage's time, which shows the moment they were due and not the end of the
 * frame. The last part sets up its own host, so that one scenario can be replayed at two frame
 * rates and its callback times compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/progress_bar.h"
#include "tests/engine/engine_fixture.h"

namespace {

using eng::Vec2;
using enginetest::EngineTest;

class Actions : public EngineTest {};

TEST_F(Actions, ASequenceHandsLeftoverTimeOnAndItsCallbackSeesFinalValues) {
    auto* button = sprite("button");
    // -1 stands for "not called yet"; the check after the third frame relies on it.
    float scaleSeen = -1;
    double calledAt = -1;
    // The press bounce, then a callback; 0.1 s frames overshoot each child's end.
    button->runAction(eng::Sequence(
        {eng::ScaleTo(0.2, 0.7f), eng::EaseElasticOut(eng::ScaleTo(0.3, 1), 0.3f), eng::Call([&] {
             scaleSeen = button->scale();
             calledAt = host.stage().time();
         })}));
    // The frames end at 0.15, 0.30 and 0.45. The first scale ends at 0.2, inside the second frame,
    // so the remaining 0.1 s must already go to the eased scale. The children total 0.2 + 0.3 =
    // 0.5 s, so no callback is due yet.
    for (int i = 0; i < 3; ++i) host.step(0.15);
    EXPECT_EQ(calledAt, -1);
    host.step(0.15);  // 0.6 s: the callback was due at 0.5
    // Exact equality holds because the elastic ease returns exactly 1 at its end, so the callback
    // sees the target itself and not a value close to it.
    EXPECT_EQ(scaleSeen, 1.0f);
    EXPECT_NEAR(calledAt, 0.5, 1e-9);
}

TEST_F(Actions, ChainedWaitsAddUpExactlyWhateverTheFrameRate) {
    std::vector<double> times;
    auto* n = sprite("n");
    n->runAction(eng::Sequence({eng::Delay(0.5), eng::Call([&] { times.push_back(host.stage().time()); }),
                                eng::Delay(0.51), eng::Call([&] { times.push_back(host.stage().time()); })}));
    // The frames end at 0.4, 0.8 and 1.2, and the callbacks are due at 0.5 and 1.01. If the second
    // wait began at the end of the frame that ran the first callback, it would end at 0.8 + 0.51 =
    // 1.31 and only one time would be recorded.
    host.step(0.4);
    host.step(0.4);
    host.step(0.4);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.5, 1e-9);
    EXPECT_NEAR(times[1], 1.01, 1e-9);
}

TEST_F(Actions, AnActionStartedFromACallbackStartsAtTheCallbacksDueTime) {
    auto* a = sprite("a");
    auto* b = sprite("b");
    double innerAt = -1;
    a->runAction(eng::Sequence({eng::Delay(0.25), eng::Call([&] {
                                    b->runAction(eng::MoveBy(1, {100, 0}));
                                    b->runAction(eng::Sequence({eng::Delay(0.1), eng::Call([&] {
                                                                    innerAt = host.stage().time();
                                                                })}));
                                })}));
    host.step(0.5);  // the move started at 0.25 and has run 0.25 s of its 1 s in this frame
    EXPECT_NEAR(b->position().x, 25, 1e-3);
    // The inner wait starts at 0.25 and ends at 0.25 + 0.1, still within the first frame, so an
    // action started in mid-frame must also run its own callbacks in that frame.
    EXPECT_NEAR(innerAt, 0.35, 1e-9);
    host.step(0.5);
    EXPECT_NEAR(b->position().x, 75, 1e-3);  // advanced once per frame, not twice
}

TEST_F(Actions, AMoveToWithAParallelWiggleEndsOnItsTarget) {
    auto* brush = sprite("brush");
    brush->setPosition(100, 200);
    // Each lap goes 50 left and 50 back, so it adds nothing overall. Three laps of 1 s last as
    // long as the 3 s move, and the sum of both ends on the move's target.
    auto wiggle = eng::Repeat(eng::Sequence({eng::MoveBy(0.5, {-50, 0}), eng::MoveBy(0.5, {50, 0})}), 3);
    brush->runAction(eng::Spawn({eng::MoveTo(3, {450, 510}), wiggle}));
    host.advance(1.25);
    // Half way through the first wiggle's way back: 25 left of the straight path.
    EXPECT_NEAR(brush->position().x, 100 + 350 * 1.25f / 3 - 25, 1e-2);
    host.advance(2);
    EXPECT_NEAR(brush->position().x, 450, 1e-3);
    EXPECT_NEAR(brush->position().y, 510, 1e-3);
}

TEST_F(Actions, AMoveKeepsANewPositionSetWhileItRuns) {
    // A twinkling drop moved by the scene mid-twinkle stays where it was put.
    auto* drop = sprite("drop");
    drop->setPosition(0, 100);
    drop->runAction(eng::RepeatForever(eng::Sequence(
        {eng::Delay(0.3), eng::MoveBy(0.5, {0, -10}), eng::MoveBy(0, {0, 10}), eng::Delay(0.1)})));
    host.advance(0.5);
    // The move began at 0.3, so at 0.5 it is 0.2 / 0.5 = 40% done and 6 of its 10 units are still
    // to come.
    drop->setPosition(500, 500);
    host.advance(0.3);  // the move ends here
    EXPECT_NEAR(drop->position().x, 500, 1e-3);
    // From the new 500 the move takes its last 6 units, then the zero-length move adds 10 at the
    // same moment: 504. An action that wrote positions computed from its start would pull the drop
    // back to its old place.
    EXPECT_NEAR(drop->position().y, 500 - 10 * 0.6f + 10, 1e-2);
}

TEST_F(Actions, AJumpOnTheSpotPeaksTwiceAndReturnsToItsStart) {
    auto* n = sprite("n");
    n->setPosition(300, 400);
    // Two hops in 1 s take 0.5 s each: they peak 5 units up at 0.25 and 0.75 and touch the ground
    // at 0.5 and 1.
    n->runAction(eng::JumpBy(1, {0, 0}, 5, 2));
    host.advance(0.25);
    EXPECT_NEAR(n->position().y, 405, 1e-3);
    host.advance(0.25);
    EXPECT_NEAR(n->position().y, 400, 1e-3);
    host.advance(0.25);
    EXPECT_NEAR(n->position().y, 405, 1e-3);
    host.advance(0.5);
    EXPECT_EQ(n->position(), Vec2(300, 400));
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(Actions, FadesTruncateSoA254To255FadeLocksForTheWholeSecond) {
    auto* n = sprite("more-games");
    n->setOpacity(254);
    // After 0.99 s the value is 254.99, which truncates to 254; rounding would show 255 from half
    // way on.
    n->runAction(eng::FadeTo(1, 255));
    host.advance(0.99);
    EXPECT_EQ(n->opacity(), 254);
    host.advance(0.01);
    EXPECT_EQ(n->opacity(), 255);

    n->runAction(eng::FadeOut(1));
    host.advance(0.5);
    EXPECT_EQ(n->opacity(), 127);  // 127.5 truncated
    n->setVisible(false);          // hidden nodes keep fading
    host.advance(0.5);
    EXPECT_EQ(n->opacity(), 0);
}

TEST_F(Actions, ZeroDurationActionsCompleteAtOnce) {
    auto* n = sprite("n");
    n->setOpacity(0);
    n->setPosition(10, 10);
    n->runAction(eng::Sequence({eng::FadeIn(0), eng::MoveBy(0, {0, 10}), eng::ScaleTo(0, 2)}));
    // A frame of no length is enough: no child needs any time, so the sequence passes through all
    // three in one update.
    host.step(0);
    EXPECT_EQ(n->opacity(), 255);
    EXPECT_EQ(n->position(), Vec2(10, 20));
    EXPECT_EQ(n->scale(), 2);
}

TEST_F(Actions, RepeatRestartsRelativeActionsAndSpawnLastsAsLongAsItsLongestChild) {
    auto* hand = sprite("hand");
    // Each lap starts from the rotation the last one left: 15 at 1 s, 30 + 15 = 45 at 3 s, and 60
    // at 4 s.
    hand->runAction(eng::Repeat(eng::RotateBy(2, 30), 2));
    auto* other = sprite("other");
    // The move is done at 0.5 s, but the spawn counts as one running action until the scale ends
    // at 2 s.
    other->runAction(eng::Spawn({eng::MoveBy(0.5, {10, 0}), eng::ScaleTo(2, 3)}));
    EXPECT_DOUBLE_EQ(eng::Spawn({eng::Delay(0.5), eng::Delay(2)})->duration(), 2);
    host.advance(1);
    EXPECT_NEAR(hand->rotation(), 15, 1e-3);
    EXPECT_EQ(other->runningActionCount(), 1u);
    host.advance(2);
    EXPECT_NEAR(hand->rotation(), 45, 1e-3);
    EXPECT_EQ(other->runningActionCount(), 0u);
    EXPECT_EQ(other->scale(), 3);
    host.advance(1);
    EXPECT_FLOAT_EQ(hand->rotation(), 60);
    EXPECT_EQ(hand->runningActionCount(), 0u);
}

TEST_F(Actions, AnEndlessRepeatAfterADelayStartsOnTimeAndNeverEnds) {
    auto* hint = sprite("hint");
    // The first lap opens with Place, so a node still at this far-off spot shows that no lap has
    // begun.
    hint->setPosition(100000, 100000);
    int laps = 0;
    hint->runAction(eng::Sequence(
        {eng::Delay(2), eng::Repeat(eng::Sequence({eng::Place({100, 100}), eng::MoveTo(0.8, {200, 100}),
                                                   eng::Delay(0.3), eng::Call([&] { ++laps; })}),
                                    eng::kRepeatEndless)}));
    host.advance(1.9);
    EXPECT_EQ(hint->position(), Vec2(100000, 100000));
    host.advance(0.5);  // 0.4 s into the first lap
    EXPECT_NEAR(hint->position().x, 150, 1e-3);
    // A lap takes 0.8 + 0.3 = 1.1 s and 0.4 s of the first is used up, so this stops exactly at
    // the end of lap 110.
    host.advance(110 * 1.1 - 0.4);
    EXPECT_EQ(laps, 110);
    EXPECT_EQ(hint->runningActionCount(), 1u);
    EXPECT_EQ(eng::Repeat(eng::Delay(1), eng::kRepeatEndless)->duration(), eng::kEndless);
}

TEST_F(Actions, AnEndlessRepeatOfNothingDoesNotSpin) {
    int calls = 0;
    // The call takes no time, so a repeat that went on while time was left over would never leave
    // its update. One lap per frame is the limit, and 0.1 s holds six frames of 1/60 s.
    sprite("n")->runAction(eng::RepeatForever(eng::Call([&] { ++calls; })));
    host.advance(0.1);
    EXPECT_EQ(calls, 6);  // one per frame
}

TEST_F(Actions, RotateToTakesTheShortestPath) {
    struct Case {
        float from, to, halfWay, end;
    };
    // Angles aren't wrapped into 0..360: 350 to 10 turns +20 and ends at 370, 5 to -5 turns -10.
    // With 10 to -170 both ways are 180 degrees, and the turn goes upwards to 190.
    for (Case c :
         {Case{0, 45, 22.5f, 45}, Case{350, 10, 360, 370}, Case{10, -170, 100, 190}, Case{5, -5, 0, -5}}) {
        auto* n = sprite("n");
        n->setRotation(c.from);
        n->runAction(eng::RotateTo(1, c.to));
        host.advance(0.5);
        EXPECT_NEAR(n->rotation(), c.halfWay, 1e-3) << c.from << " -> " << c.to;
        host.advance(0.5);
        EXPECT_NEAR(n->rotation(), c.end, 1e-3) << c.from << " -> " << c.to;
    }
    auto* title = sprite("title");
    title->runAction(eng::RotateTo(0.5, eng::Vec3{5, -3, 0}));
    host.advance(0.5);
    EXPECT_EQ(title->rotation3D(), (eng::Vec3{5, -3, 0}));
}

TEST_F(Actions, EasedValuesOvershootWithoutClamping) {
    EXPECT_LT(eng::easeBackIn(0.2), 0);
    EXPECT_GT(eng::easeBackOut(0.8), 1);
    EXPECT_EQ(eng::easeElasticOut(0, 0.3), 0);
    EXPECT_EQ(eng::easeElasticOut(1, 0.3), 1);
    EXPECT_NEAR(eng::easeBackInOut(0.5), 0.5, 1e-9);
    auto* n = sprite("n");
    n->runAction(eng::EaseBackIn(eng::ScaleTo(0.5, 0)));
    // 0.1 of 0.5 s is the 0.2 at which easeBackIn is negative above; going from 1 to 0, the scale
    // is 1 minus that value, so more than 1.
    host.advance(0.1);
    EXPECT_GT(n->scale(), 1);  // a shrink with back-in first grows a little
    host.advance(0.4);
    EXPECT_EQ(n->scale(), 0);
}

TEST_F(Actions, FrameAnimationsShowTheFirstFrameAtOnceAndKeepTheLast) {
    // The digit at index 5 sets the width, so light2 is 20 wide and the size tells the frames
    // apart.
    for (const char* f : {"light1", "light2", "light3"})
        host.stage().textures().define(f, 10 * (f[5] - '0'), 10);
    auto* light = sprite("off");
    const std::vector<std::string> frames{"light1", "light2", "light3"};
    light->runAction(eng::Animate(frames, 0.15));
    // No time has passed yet: runAction itself must show the first frame.
    EXPECT_EQ(light->file(), "light1");
    host.advance(0.2);
    EXPECT_EQ(light->file(), "light2");
    EXPECT_EQ(light->contentSize().width, 20);  // the picture change brings its size
    host.advance(1);
    EXPECT_EQ(light->file(), "light3");

    light->runAction(eng::Reverse(eng::Animate(frames, 0.15)));
    EXPECT_EQ(light->file(), "light3");
    host.advance(0.45);
    EXPECT_EQ(light->file(), "light1");

    // Three laps of two 0.2 s frames last 1.2 s. At 0.5 s the second lap is 0.1 s old, and at 1.5
    // s the animation has ended on its last frame.
    light->runAction(eng::Animate({"light1", "light2"}, 0.2, 3));
    host.advance(0.5);  // second lap, first frame
    EXPECT_EQ(light->file(), "light1");
    host.advance(1);
    EXPECT_EQ(light->file(), "light2");
}

TEST_F(Actions, ProgressToRunsFromTheBarsCurrentValue) {
    host.stage().textures().define("bar.png", 100, 10);
    auto* bar = main.layer->addChild(eng::ProgressBar::create("bar.png"));
    bar->setPercentage(100);
    bar->runAction(eng::ProgressTo(0.2, 0));
    host.advance(0.1);
    EXPECT_NEAR(bar->percentage(), 50, 1e-3);
    host.advance(0.1);
    EXPECT_EQ(bar->percentage(), 0);
}

TEST_F(Actions, StoppingFromACallbackIsSafeEvenForTheRunningAction) {
    auto* eye = sprite("eye");
    int after = 0;
    // The callback stops the sequence it is running in. The next call is due at the same instant,
    // so a count of 0 shows that the stop takes effect within the sequence and not at the next
    // frame.
    eye->runAction(eng::RepeatForever(eng::Sequence(
        {eng::Delay(0.5), eng::Call([&] { eye->stopAllActions(); }), eng::Call([&] { ++after; })})));
    eye->runAction(eng::MoveBy(2, {100, 0}));
    host.advance(1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(eye->runningActionCount(), 0u);
    // The move, run later, was stopped before its own update in the frame that ends at 0.5 s.
    EXPECT_NEAR(eye->position().x, 100 * (0.5 - 1.0 / 60) / 2, 1e-3);
}

TEST_F(Actions, ATaggedActionStopsAloneAndTheOthersRunOn) {
    auto* scissors = sprite("scissors");
    scissors->runAction(eng::Tagged(eng::RepeatForever(eng::Animate({"s1", "s2"}, 0.15)), 7));
    scissors->runAction(eng::MoveBy(1, {100, 0}));
    EXPECT_NE(scissors->getActionByTag(7), nullptr);
    host.advance(0.5);
    scissors->stopActionByTag(7);
    EXPECT_EQ(scissors->getActionByTag(7), nullptr);
    host.advance(0.5);
    EXPECT_NEAR(scissors->position().x, 100, 1e-3);
}

TEST_F(Actions, ActionsOnOneNodeUpdateInTheOrderTheyWereRun) {
    auto* n = sprite("n");
    n->runAction(eng::ScaleTo(1, 2));
    n->runAction(eng::ScaleTo(1, 0.5f));  // run later, so it wins every frame
    host.advance(0.5);
    // The later action gives 1 - 0.5 / 2 = 0.75; had the earlier one written last, this would be
    // 1.5.
    EXPECT_NEAR(n->scale(), 0.75, 1e-4);
    std::vector<int> order;
    // i is captured by value because the calls run in host.step(), after the loop variable is
    // gone.
    for (int i = 0; i < 5; ++i)
        sprite(std::string("m").append(std::to_string(i)))->runAction(eng::Call([&, i] {
            order.push_back(i);
        }));
    host.step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The same run at two frame rates: every callback at the same time to within 1 ms.
std::vector<double> traceAt(double step) {
    // A host of its own gives each run a clock and a frame step that no other run has touched.
    testkit::TestHost host;
    host.frameStep = step;
    eng::ScenePtr owner;
    auto world = enginetest::makeScene(owner);
    host.stage().runWithScene(std::move(owner));
    std::vector<double> times;
    // The lambda holds a reference to times, so its copies inside the actions all append to the
    // one list.
    auto mark = [&] { times.push_back(host.stage().time()); };
    eng::Node* a = world.layer->addChild(eng::Node::create());
    eng::Node* b = world.layer->addChild(eng::Node::create());
    a->runAction(eng::Sequence(
        {eng::Delay(0.5), eng::Call(mark), eng::EaseBackOut(eng::MoveBy(0.37, {10, 0})), eng::Call([&] {
             mark();
             b->runAction(eng::Sequence({eng::Delay(0.51), eng::Call(mark)}));
             b->scheduleOnce([&](float) { mark(); }, 0.2f, "once");
         })}));
    a->schedule(
        [&](float) {
            mark();
            b->runAction(eng::Sequence({eng::Delay(0.07), eng::Call(mark)}));  // started by a schedule
        },
        0.3f, "tick");
    a->runAction(eng::Repeat(eng::Sequence({eng::Delay(0.13), eng::Call(mark)}), 9));
    host.advance(2.5);
    // Within one frame, marks from different actions need not be recorded in time order, and the
    // frame length changes which marks share a frame. Sorting makes entry i comparable between the
    // runs.
    std::sort(times.begin(), times.end());
    return times;
}

TEST(ExactTime, CallbacksFireAtTheSameTimesAt60And240Hz) {
    const auto slow = traceAt(1.0 / 60), fast = traceAt(1.0 / 240);
    ASSERT_EQ(slow.size(), fast.size());
    // The repeat gives 9 marks and the sequence with what it starts gives 4, so 15 can't be
    // reached without the schedule.
    ASSERT_GE(slow.size(), 15u);
    // A time taken from the end of a 1/60 s frame could be up to 16 ms late, well outside this 1
    // ms limit.
    for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_NEAR(slow[i], fast[i], 1e-3) << "event " << i;
    EXPECT_NEAR(slow.front(), 0.13, 1e-9);
}

}  // namespace
