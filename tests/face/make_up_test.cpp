// The girl's make-up played through touches on the headless engine: the five categories in order with
// their panels, the picks and the layers they colour, rubbing, lifting early, the eye shadow's blink,
// the video lock, and a whole play from the loading screen to the dress-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "face/MakeUp.h"
#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "tests/face/make_up_support.h"

namespace {

using eng::Sprite;
using eng::Vec2;
using makeuptest::kMovesToFill;
using makeuptest::Want;

// The x of an item panel when it is in and when it is parked, 300 apart; the progress panel below
// travels the same distance in y.
constexpr float kPanelIn = 685;
constexpr float kPanelOut = 985;
constexpr Vec2 kProgressParked{500, 1370};
constexpr Vec2 kProgressIn{500, 1070};

// Slot 0 is a filler, so that the category number indexes the table directly.
const std::array<Vec2, 6> kTraySlots{{{}, {425, 245}, {404, 213}, {426, 240}, {390, 240}, {426, 210}}};

class MakeUpTest : public ::testing::Test {
  protected:
    // Open sets CHARNO to 2 before it creates the scene, so each test of this fixture starts on a
    // fresh make-up scene of the girl.
    void SetUp() override { d.Open(); }
    MakeUp* mu() const { return d.mu; }
    Sprite* Layer(int c, int side) const { return mu()->faceLayer(c, side); }
    // Samples a value frame by frame while the game runs on, and returns the largest one seen. A
    // pulse swings up and down, so a single reading could miss its peak. The call itself moves the
    // clock by about the given seconds, which later timings must count in.
    float Max(const std::function<float()>& f, double seconds) {
        float m = f();
        for (double t = 0; t < seconds; t += 1.0 / 60, gh.step()) m = std::max(m, f());
        return m;
    }

    // The host is declared before the driver because the driver keeps a reference to it, and
    // members are constructed in order of declaration.
    gametest::GameHost gh;
    makeuptest::MakeUpDriver d{gh};
};

// Runs a test once for each category that is filled by rubbing. Want supplies the expected places
// and the number of sides, so one test body serves both the one-sided lips and the two-sided
// categories.
class EachRubbed : public MakeUpTest, public ::testing::WithParamInterface<int> {
  protected:
    int c() const { return GetParam(); }
    int sides() const { return Want(c()).sides; }
};

// Turns the category number into the readable end of the test's name; the empty first entry is
// never used because the numbers start at 1.
std::string CategoryName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"", "Blush", "Lips", "EyeShadow", "Eyeliner"};
    return names[info.param];
}

// Range leaves out its upper end, so this gives 1 to 4; the eyeballs are picked without rubbing
// and have tests of their own.
INSTANTIATE_TEST_SUITE_P(Categories, EachRubbed, ::testing::Range(1, 5), CategoryName);

// ---- set-up and order -----------------------------------------------------------------------------

TEST_F(MakeUpTest, AtStartOnlyTheFirstTrayToolIsInViewAndNothingElseAnswers) {
    EXPECT_EQ(mu()->character().body->position(), Vec2(377, 228));
    EXPECT_EQ(gh.findByPicture("HairStyle1.png"), mu()->character().hair);
    EXPECT_EQ(mu()->character().eyelashes->position(), Vec2(213, 399));
    // Both eyeliner sides show the same picture, so the second one has to be mirrored.
    EXPECT_TRUE(Layer(4, 2)->isFlippedX());
    EXPECT_FALSE(Layer(4, 1)->isFlippedX());
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        // Tools 2 to 5 wait 500 below their slots, out of view, until the category before them is
        // closed.
        const Vec2 waiting = c == 1 ? kTraySlots[c] : kTraySlots[c] - Vec2{0, 500};
        EXPECT_EQ(mu()->trayTool(c)->position(), waiting);
        EXPECT_EQ(d.panels().panel(c)->position(), Vec2(kPanelOut, 550));
        EXPECT_FALSE(d.panels().list(c)->isEnabled());
        // An opacity of 180 marks a close button that does not answer yet; 255 marks a live one.
        EXPECT_EQ(mu()->closeButton(c)->opacity(), 180);
        EXPECT_EQ(mu()->closeButton(c)->position(), Vec2(10, 505));
        if (c > 4) continue;
        for (int side = 1; side <= Want(c).sides; ++side) EXPECT_EQ(Layer(c, side)->opacity(), 0);
    }
    EXPECT_FALSE(mu()->handTool(1)->isVisible());
    EXPECT_EQ(mu()->handTool(1)->position(), Vec2(508, 173));
    EXPECT_FLOAT_EQ(mu()->handTool(1)->rotation(), -62);
    // The lip applicator is parked 500 to the right of its rest point at x 530, and the eyeliner
    // 500 to the right of 538. The blush brush already lies at its rest point, merely hidden.
    EXPECT_EQ(mu()->handTool(2)->position(), Vec2(1030, 350));
    EXPECT_EQ(mu()->handTool(4)->position(), Vec2(1038, 345));
    EXPECT_EQ(mu()->progressPanel()->position(), kProgressParked);

    gh.advance(2);
    EXPECT_EQ(d.HintNode(), nullptr) << "no start hint";
    gh.clearAudio();
    // One of these points, (530, 350), is where the lip applicator will rest later; tapping there
    // now must not start anything.
    for (Vec2 p : {Vec2{376, 534}, Vec2{530, 350}, Vec2{384, 600}, Vec2{700, 500}}) d.Tap(p);
    gh.advance(1);
    EXPECT_TRUE(gh.played().empty());
    EXPECT_EQ(d.panels().current(), 0);
    for (int n = 1; n <= 50; ++n) EXPECT_EQ(mu()->StepState(n), kStepLocked) << n;
}

// Every category from its tray tool to its close: the item panel in and out, the progress panel, the
// tray tools sinking and rising, and after the fifth the celebration and Next.
TEST_F(MakeUpTest, TheCategoriesComeInOrderEachWithItsPanel) {
    // Starting from a known level lets the end of the test show that Next raises it by exactly
    // one.
    LEVEL = 7;
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        Sprite* tray = mu()->trayTool(c);
        // An assertion, because the rest of the round taps this tool: if the previous close did
        // not bring it up, the later failures would mean nothing.
        ASSERT_EQ(tray->position(), kTraySlots[c]);
        gh.clearAudio();
        d.Tap(d.At(tray));
        EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
        EXPECT_EQ(tray->tag(), 1);
        EXPECT_EQ(d.panels().current(), c);
        EXPECT_TRUE(d.panels().sliding());
        gh.advance(0.2);
        EXPECT_LT(tray->scale(), 0.95f) << "the tool pulses";
        gh.advance(0.25);
        EXPECT_EQ(d.panels().panel(c)->position().x, kPanelOut) << "the panel waits 0.5 s";
        // The waits since the tap now add up to 1.05 s, enough for the 0.5 s pause and the slide
        // after it.
        gh.advance(0.6);
        EXPECT_FLOAT_EQ(d.panels().panel(c)->position().x, kPanelIn);
        EXPECT_FALSE(d.panels().sliding());
        EXPECT_TRUE(d.panels().list(c)->isEnabled());
        EXPECT_FLOAT_EQ(tray->scale(), 1);

        gh.clearAudio();
        d.Tap(d.At(tray));  // its panel opens once
        EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);

        if (c <= 4) {
            // Fill itself asserts that the step is done, so the close button is expected to be
            // live right after it.
            d.Fill(c, 1);
            EXPECT_EQ(mu()->progressPanel()->position(), kProgressIn);
            EXPECT_EQ(mu()->progressPanel()->tag(), 1);
        } else {
            d.Pick(5, 1);
            EXPECT_EQ(mu()->progressPanel()->position(), kProgressParked) << "the eyeballs need no bar";
        }
        EXPECT_EQ(mu()->closeButton(c)->opacity(), 255);
        EXPECT_GT(Max([&] { return mu()->closeButton(c)->scale(); }, 0.6), 1.05f) << "it pulses";

        gh.clearAudio();
        d.Close(c);
        EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
        EXPECT_EQ(mu()->closeButton(c)->tag(), 1);
        // The list is switched off with the tap, long before the panel moves, so no item can be
        // picked during the closing.
        EXPECT_FALSE(d.panels().list(c)->isEnabled());
        // Panel and tray tool both hold still at first; at 0.45 s neither has left its place, and
        // 0.6 s later both are gone.
        gh.advance(0.45);
        EXPECT_FLOAT_EQ(d.panels().panel(c)->position().x, kPanelIn);
        EXPECT_EQ(tray->position(), kTraySlots[c]);
        gh.advance(0.6);
        EXPECT_FLOAT_EQ(d.panels().panel(c)->position().x, kPanelOut);
        EXPECT_EQ(gh.playCount("exit_sfx.mp3"), 1) << "the panel's slide; the tray tool sinks silently";
        EXPECT_EQ(tray->position(), kTraySlots[c] - Vec2(0, 500));
        EXPECT_EQ(mu()->progressPanel()->position(), kProgressParked)
            << (c == 5 ? "closing the eyeballs leaves the panel where it is" : "the panel leaves");
        EXPECT_EQ(mu()->progressPanel()->tag(), 0);
        EXPECT_FLOAT_EQ(d.Bar(), 0);
        // The blush brush sinks 500 like the tray tool, while the other three applicators leave
        // 500 to the right, back to where they were parked at the start.
        if (c == 1) {
            EXPECT_EQ(mu()->handTool(1)->position(), Vec2(508, 173 - 500));
        }
        if (c >= 2 && c <= 4) {
            EXPECT_EQ(mu()->handTool(c)->position(), Want(c).rest + Vec2(500, 0));
        }
        if (c == 5) break;

        Sprite* next = mu()->trayTool(c + 1);
        // The next tool must not come too early: 1.45 s after the close it is still down and
        // silent, and by 2.05 s it has risen with one entry sound.
        gh.advance(0.4);  // 1.45 s after the close
        EXPECT_EQ(next->position(), kTraySlots[c + 1] - Vec2(0, 500));
        EXPECT_EQ(gh.playCount("entry_sfx.mp3"), 0);
        gh.advance(0.6);
        EXPECT_EQ(gh.playCount("entry_sfx.mp3"), 1);
        EXPECT_EQ(next->position(), kTraySlots[c + 1]);
    }
    // The celebration 2 s after the fifth close.
    gh.advance(0.9);
    // The loop ended 1.05 s after the fifth close, so this is 1.95 s after it, just before the
    // celebration starts.
    EXPECT_EQ(mu()->nextButton()->position(), kParked);
    gh.advance(0.45);
    EXPECT_FLOAT_EQ(mu()->nextButton()->position().x, 700);
    d.Tap(mu()->nextButton()->position());
    EXPECT_EQ(LEVEL, 8);
}

// ---- picks ------------------------------------------------------------------------------------------

TEST_P(EachRubbed, APickColoursTheApplicatorAndTheLayers) {
    d.Reach(c());
    gh.clearAudio();
    d.Pick(c(), 2);
    EXPECT_EQ(gh.playCount("PItemSel.mp3"), 1);
    // Indexed by category with a filler at 0. The first three applicators have a picture for the
    // picked colour, while the eyeliner's file name has no item number.
    const std::string hands[] = {"", "GMake_Utools1_2.png", "GMake_Utools2_2.png", "GMake_Utools3_2.png",
                                 "GMake_Utools4.png"};
    EXPECT_EQ(testkit::TestHost::pictureOf(*mu()->handTool(c())), hands[c()]);
    EXPECT_TRUE(mu()->handTool(c())->isVisible());
    const std::string left[] = {"", "GMake_BlushL2.png", "GMake_Flips2.png", "GMake_EShadCL2.png",
                                "GMake_Eline2.png"};
    // The lips have a single layer, hence the empty name for their right side.
    const std::string right[] = {"", "GMake_BlushR2.png", "", "GMake_EShadCR2.png", "GMake_Eline2.png"};
    EXPECT_EQ(testkit::TestHost::pictureOf(*Layer(c(), 1)), left[c()]);
    if (sides() == 2) {
        EXPECT_EQ(testkit::TestHost::pictureOf(*Layer(c(), 2)), right[c()]);
    }
    // The eye shadow also colours a second pair of sprites for the open lids, and these must take
    // the picked colour together with the closed-lid layers.
    if (c() == 3) {
        EXPECT_EQ(testkit::TestHost::pictureOf(*mu()->openLidShadow(1)), "GMake_EShadOL2.png");
        EXPECT_EQ(testkit::TestHost::pictureOf(*mu()->openLidShadow(2)), "GMake_EShadOR2.png");
    }
    if (c() == 1) {
        EXPECT_EQ(testkit::TestHost::pictureOf(*mu()->trayTool(1)), "Gmake_Ptools1_1.png");
    }
    // Armed at the applicator's rest point, the hint from there to the first spot.
    EXPECT_EQ(mu()->handTool(c())->position(), Want(c()).rest);
    EXPECT_EQ(mu()->rubMarker(1)->position(), Want(c()).markers[0]);
    if (sides() == 2) {
        EXPECT_EQ(mu()->rubMarker(2)->position(), Want(c()).markers[1]);
    }
    // HintEnd lets 0.85 s pass, so that the hint's slide is over before its position is read.
    EXPECT_EQ(d.HintEnd(), Want(c()).markers[0]);
    EXPECT_EQ(mu()->progressPanel()->position(), kProgressIn);
}

// The first pick of the lips, eye shadow and eyeliner slides the applicator in; the step is armed
// when it has arrived.
TEST_P(EachRubbed, TheFirstPickArmsTheStepOnceTheApplicatorIsThere) {
    d.Reach(c());
    d.TapItem(c(), 1);
    // The step must not be armed with the tap; the applicator could otherwise be taken before it
    // is ready.
    gh.advance(0.15);
    EXPECT_EQ(mu()->StepState(c()), kStepLocked);
    // The blush brush needs no slide, since it lies at its rest point from the start.
    if (c() == 1) {
        gh.advance(0.06);
        EXPECT_EQ(mu()->StepState(1), kStepArmed) << "0.2 s after the pick";
        return;
    }
    // The applicator is still to the right of its rest point, and the list stays off meanwhile so
    // that a second pick cannot interrupt the slide.
    EXPECT_GT(mu()->handTool(c())->position().x, Want(c()).rest.x);
    EXPECT_FALSE(d.panels().list(c())->isEnabled());
    // 0.51 s after the tap the slide is over, and arming, rest point and list are all due
    // together.
    gh.advance(0.36);
    EXPECT_EQ(mu()->StepState(c()), kStepArmed);
    EXPECT_EQ(mu()->handTool(c())->position(), Want(c()).rest);
    EXPECT_TRUE(d.panels().list(c())->isEnabled());
}

TEST_F(MakeUpTest, AnEyeballPickShowsTheColourAtOnceAndMakesTheCloseButtonLive) {
    d.Reach(5);
    gh.clearAudio();
    d.TapItem(5, 2);
    EXPECT_EQ(testkit::TestHost::pictureOf(*mu()->character().eyeballs), "GMake_EEball2.png");
    EXPECT_EQ(d.BurstsAt({382, 594}), 1);
    EXPECT_EQ(gh.playCount("PItemSel.mp3"), 0) << "no pick sound";
    EXPECT_EQ(mu()->closeButton(5)->opacity(), 255);
    EXPECT_FALSE(d.panels().list(5)->isEnabled());
    gh.advance(0.21);
    // The list rests for about 0.2 s after a pick and then takes another, so the colour can be
    // changed as often as wanted.
    EXPECT_TRUE(d.panels().list(5)->isEnabled());
    d.TapItem(5, 1);
    EXPECT_EQ(testkit::TestHost::pictureOf(*mu()->character().eyeballs), "GMake_EEball1.png");
    EXPECT_EQ(d.BurstsAt({382, 594}), 2);
    EXPECT_GT(Max([&] { return mu()->closeButton(5)->scale(); }, 0.6), 1.05f) << "still pulsing";
    // Reach played categories 1 to 4, so their steps are done already; an eyeball pick must not
    // reopen one of them.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(mu()->StepState(n), kStepDone) << "no step is armed";
    EXPECT_EQ(d.HintNode(), nullptr);
}

// ---- rubbing ------------------------------------------------------------------------------------------

TEST_P(EachRubbed, EachSideFillsIn63MovesOnItsSpotOnly) {
    d.Reach(c());
    d.Pick(c(), 1);
    gh.clearAudio();
    d.Take(c());
    EXPECT_EQ(mu()->StepState(c()), kStepInHand);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
    EXPECT_EQ(d.HintNode(), nullptr);
    // The applicator turns to its holding angle over a short time, so the angle is read after the
    // turn has ended.
    gh.advance(0.25);
    EXPECT_FLOAT_EQ(mu()->handTool(c())->rotation(), Want(c()).takenTurn);

    // Off both spots nothing changes.
    for (int i = 0; i < 10; ++i) d.Move(d.FingerFor(c(), 1) + Vec2{0, 150});
    EXPECT_EQ(Layer(c(), 1)->opacity(), 0);
    EXPECT_FLOAT_EQ(d.Bar(), 0);
    // The probe is the point that is tested against the spots. It sits at the applicator's tip,
    // not under the finger: finger position plus the category's tip offset.
    EXPECT_EQ(mu()->probe()->position(), d.FingerFor(c(), 1) + Vec2(0, 150) + Want(c()).tip);

    // The bar gains 0.8 % a move where two sides share it and 1.6 % for the lips. 62 moves give
    // 49.6 % for one of two sides, or 99.2 % for the single one.
    const float perMove = sides() == 2 ? 0.8f : 1.6f;
    d.Rub(c(), 1, kMovesToFill - 1);
    // 62 moves of 4 make 248. The next move does not stop at 252 but sets the layer to 255 and
    // marks the side with tag 1.
    EXPECT_EQ(Layer(c(), 1)->opacity(), 248);
    if (c() == 3) {
        EXPECT_EQ(mu()->openLidShadow(1)->opacity(), 248);
    }
    EXPECT_NEAR(d.Bar(), 62 * perMove, 0.01);
    if (sides() == 2) {
        EXPECT_EQ(Layer(c(), 2)->opacity(), 0) << "the other side waits for its own spot";
    }
    // Bursts are counted from here, so that the check further down sees just the one that belongs
    // to the finished step.
    const int before = d.BurstsAt(Want(c()).burst);
    d.Rub(c(), 1, 1);
    EXPECT_EQ(Layer(c(), 1)->opacity(), 255);
    EXPECT_EQ(Layer(c(), 1)->tag(), 1);
    if (sides() == 2) {
        EXPECT_EQ(mu()->StepState(c()), kStepInHand);
        EXPECT_EQ(mu()->sidesDone(), 1);
        d.Rub(c(), 1, 20);  // a full side takes no more
        // The move that completes a side adds nothing to the bar, nor do moves on a full side: it
        // stays at 62 * 0.8 = 49.6.
        EXPECT_NEAR(d.Bar(), 49.6, 0.01);
        d.Rub(c(), 2, kMovesToFill - 1);
        EXPECT_EQ(Layer(c(), 2)->opacity(), 248);
        EXPECT_NEAR(d.Bar(), 99.2, 0.01);
        d.Rub(c(), 2, 1);
    }
    EXPECT_EQ(mu()->StepState(c()), kStepDone);
    // The count of finished sides goes back to 0 with the step, ready for another colour. The bar
    // is set to a full 100, as the moves alone add up to 99.2.
    EXPECT_EQ(mu()->sidesDone(), 0);
    EXPECT_FLOAT_EQ(d.Bar(), 100);
    EXPECT_EQ(d.BurstsAt(Want(c()).burst), before + 1);
    EXPECT_EQ(mu()->closeButton(c())->opacity(), 255);
    d.Rub(c(), 1, 3);  // the finger still down: the done step takes nothing
    // The applicator has left the finger, although the finger has not been lifted.
    EXPECT_NE(mu()->handTool(c())->position(), d.FingerFor(c(), 1));
    d.Up(d.FingerFor(c(), 1));
    // The way home after a finished step takes up to 0.5 s, longer than the 0.3 s after an early
    // lift.
    gh.advance(0.51);
    EXPECT_EQ(mu()->handTool(c())->position(), Want(c()).rest);
    EXPECT_FLOAT_EQ(mu()->handTool(c())->rotation(), Want(c()).restTurn);
    EXPECT_EQ(mu()->StepState(c()), kStepDone);
    EXPECT_EQ(mu()->progressPanel()->position(), kProgressIn) << "the panel stays until the close";
}

// A new colour in a finished category: the layers empty, the close button dims, the bar runs back to
// 0 % in 0.2 s, and the step is armed again.
TEST_P(EachRubbed, ANewColourStartsTheCategoryAgain) {
    d.Reach(c());
    d.Fill(c(), 1);
    // Lets the applicator get home first, so that the new pick starts from rest; a pick during the
    // flight has its own test below.
    gh.advance(0.6);
    gh.clearAudio();
    d.TapItem(c(), 2);
    EXPECT_EQ(gh.playCount("PItemSel.mp3"), 1);
    // Opacity and tag are reset together. A tag left at 1 would still mark the empty side as full.
    for (int side = 1; side <= sides(); ++side) {
        EXPECT_EQ(Layer(c(), side)->opacity(), 0) << side;
        EXPECT_EQ(Layer(c(), side)->tag(), 0) << side;
    }
    if (c() == 3) {
        EXPECT_EQ(mu()->openLidShadow(2)->opacity(), 0);
    }
    Sprite* close = mu()->closeButton(c());
    EXPECT_EQ(close->opacity(), 180);
    EXPECT_FLOAT_EQ(close->scale(), 1);
    EXPECT_FALSE(d.panels().list(c())->isEnabled());
    EXPECT_EQ(d.HintNode(), nullptr);
    gh.advance(0.1);
    // Half way through the 0.2 s the bar should be near 50; the wide limits allow for the frame at
    // which it is read.
    EXPECT_GT(d.Bar(), 20);
    EXPECT_LT(d.Bar(), 80);
    EXPECT_FLOAT_EQ(close->scale(), 1) << "no pulse until the new colour is full";
    gh.advance(0.11);
    EXPECT_FLOAT_EQ(d.Bar(), 0);
    EXPECT_TRUE(d.panels().list(c())->isEnabled());
    EXPECT_EQ(mu()->StepState(c()), kStepArmed);
    EXPECT_NE(d.HintNode(), nullptr);

    gh.clearAudio();
    d.Close(c());  // dimmed: the tap does nothing
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    EXPECT_NE(close->tag(), 1);

    gh.step();
    d.Take(c());
    // Both sides need their full 63 moves again, as nothing of the first colour counts towards the
    // second.
    for (int side = 1; side <= sides(); ++side) d.Rub(c(), side, kMovesToFill);
    EXPECT_EQ(mu()->StepState(c()), kStepDone);
    EXPECT_EQ(close->opacity(), 255);
}

// Taken again while it still flies home from a finished colour, the applicator still rests at its own
// point afterwards.
TEST_F(MakeUpTest, ARetakeDuringTheFlightHomeKeepsTheRestPoint) {
    d.Reach(2);
    d.Fill(2, 1);
    // No wait after Fill: the pick comes while the applicator is on its way, and the step is armed
    // before the flight has ended.
    d.TapItem(2, 2);
    d.WaitArmed(2);
    Sprite* brush = mu()->handTool(2);
    // Guards the case itself: had the applicator arrived already, the rest of the test would prove
    // nothing.
    ASSERT_NE(brush->position(), Want(2).rest) << "still on its way";
    d.Take(2);
    ASSERT_EQ(mu()->StepState(2), kStepInHand);
    d.Move({200, 300});
    d.Up({200, 300});
    gh.advance(0.31);
    // If the rest point were read from the applicator when it is taken, it would come back to some
    // spot on its flight path.
    EXPECT_EQ(brush->position(), Want(2).rest);
    EXPECT_FLOAT_EQ(brush->rotation(), 0);
}

// ---- lifting early ----------------------------------------------------------------------------------

TEST_P(EachRubbed, LiftingEarlyKeepsTheWorkAndFliesHomeIn03Seconds) {
    d.Reach(c());
    d.Pick(c(), 1);
    d.Take(c());
    // 30 moves leave an opacity of 120 and a bar of 24 %, or 48 % for the lips.
    d.Rub(c(), 1, 30);
    d.Up(d.FingerFor(c(), 1));
    EXPECT_EQ(mu()->StepState(c()), kStepReleased);
    EXPECT_FALSE(d.panels().list(c())->isEnabled());

    // The list rests while the applicator flies: a tap on an item picks nothing.
    gh.clearAudio();
    // Item 2 is free, so it is the resting list that refuses this tap and not a video lock.
    gh.tapNode(*d.panels().button(c(), 2));
    EXPECT_EQ(gh.playCount("PItemSel.mp3"), 0);
    gh.advance(0.2);
    EXPECT_NE(mu()->handTool(c())->position(), Want(c()).rest);
    gh.advance(0.12);
    EXPECT_EQ(mu()->handTool(c())->position(), Want(c()).rest);
    EXPECT_FLOAT_EQ(mu()->handTool(c())->rotation(), Want(c()).restTurn);
    EXPECT_TRUE(d.panels().list(c())->isEnabled());
    // The step goes from released back to armed on arrival, and the list comes back with it, so
    // work can go on or a new colour can be chosen.
    EXPECT_EQ(mu()->StepState(c()), kStepArmed);
    EXPECT_EQ(Layer(c(), 1)->opacity(), 120);
    EXPECT_NEAR(d.Bar(), 30 * (sides() == 2 ? 0.8 : 1.6), 0.01);
    EXPECT_EQ(d.HintEnd(), Want(c()).markers[0]);

    d.Take(c());
    // 32 more moves from 120 make 120 + 32 * 4 = 248, one move short of full.
    d.Rub(c(), 1, kMovesToFill - 31);
    EXPECT_EQ(Layer(c(), 1)->opacity(), 248) << "the rubbing goes on from where it was";
    // With one side there is no second spot for the hint to choose.
    if (sides() == 1) return;
    d.Rub(c(), 1, 1);
    d.Up(d.FingerFor(c(), 1));
    gh.advance(0.35);
    EXPECT_EQ(d.HintEnd(), Want(c()).markers[1]) << "the hint goes to the side still to fill";
}

// A rub that wanders over the open panel and ends on an item picks nothing: the finger belongs to the
// applicator until it lifts.
TEST_F(MakeUpTest, TheRubbingFingerNeverTapsTheList) {
    d.Call(1);
    d.Pick(1, 1);
    d.Take(1);
    d.Rub(1, 1, 10);
    const eng::Button* button = d.panels().button(1, 2);
    const eng::Size size = button->contentSize();
    // The middle of the button is carried from its own space through the world into the scene's,
    // where the driver's touches are given.
    const Vec2 item =
        mu()->convertToNodeSpace(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    gh.clearAudio();
    d.Move(item);
    d.Up(item);
    EXPECT_EQ(gh.playCount("PItemSel.mp3"), 0);
    EXPECT_EQ(testkit::TestHost::pictureOf(*Layer(1, 1)), "GMake_BlushL1.png");
    // The ten moves on the spot gave 40, and the way over the panel neither added to that nor
    // cleared it, as a new pick would have done.
    EXPECT_EQ(Layer(1, 1)->opacity(), 40);
    EXPECT_EQ(mu()->StepState(1), kStepReleased);
}

// ---- the eyes -------------------------------------------------------------------------------------------

TEST_F(MakeUpTest, TheEyeShadowClosesTheEyesAndShowsOnEveryBlink) {
    const auto& ch = mu()->character();
    d.Reach(3);
    d.Pick(3, 1);
    d.Take(3);
    EXPECT_TRUE(ch.closedEyes->isVisible());
    EXPECT_FALSE(ch.eyelashes->isVisible());
    EXPECT_TRUE(Layer(3, 1)->isVisible());
    EXPECT_TRUE(Layer(3, 2)->isVisible());
    // A whole blink loop lasts 2.2 s, so 3 s would have shown the eyes open at least once.
    gh.advance(3);
    EXPECT_TRUE(ch.closedEyes->isVisible()) << "no blink while the brush is in hand";

    d.Rub(3, 1, 20);
    d.Up(d.FingerFor(3, 1));
    EXPECT_FALSE(ch.closedEyes->isVisible()) << "a lift opens the eyes";
    EXPECT_FALSE(Layer(3, 1)->isVisible());
    gh.advance(0.35);
    d.Take(3);
    EXPECT_TRUE(ch.closedEyes->isVisible());
    // 20 moves were made before the lift, so 43 are enough to fill the first side.
    d.Rub(3, 1, kMovesToFill - 20);
    d.Rub(3, 2, kMovesToFill);
    ASSERT_EQ(mu()->StepState(3), kStepDone);
    EXPECT_FALSE(ch.closedEyes->isVisible());
    EXPECT_TRUE(ch.eyelashes->isVisible());
    d.Up(d.FingerFor(3, 2));

    // One blink loop: the lids show exactly with the closed eye, 0.4 s in every 2.2 s.
    int closedFrames = 0;
    // 132 frames are one loop of 2.2 s at 60 frames a second; two loops are watched. Comparing in
    // each frame catches a lid that lags behind the eye by even one frame.
    for (int i = 0; i < 132 * 2; ++i, gh.step()) {
        const bool closed = ch.closedEyes->isVisible();
        ASSERT_EQ(Layer(3, 1)->isVisible(), closed) << i;
        ASSERT_EQ(Layer(3, 2)->isVisible(), closed) << i;
        ASSERT_NE(ch.eyelashes->isVisible(), closed) << i;
        closedFrames += closed;
    }
    // 0.4 s is 24 frames a loop, so 48 in two; the tolerance allows for rounding at the changes.
    EXPECT_NEAR(closedFrames, 2 * 24, 2);
    EXPECT_EQ(Layer(3, 1)->opacity(), 255);
    EXPECT_EQ(mu()->openLidShadow(1)->opacity(), 255);
}

// The frame's own blink (what ReleaseTool and FinishTool start) keeps the lids with the closed eye too.
TEST_F(MakeUpTest, TheLidShadowsFollowTheFramesBlink) {
    const auto& ch = mu()->character();
    d.Reach(3);
    d.Pick(3, 1);
    d.Take(3);
    ASSERT_TRUE(Layer(3, 1)->isVisible());
    // Started through the base type while the brush still holds the eyes closed, so the lids have
    // to follow the eye and not the step.
    static_cast<ActivityScene*>(mu())->DoEyeblink();
    EXPECT_FALSE(Layer(3, 1)->isVisible()) << "the loop starts with the eyes open";
    int closedFrames = 0;
    for (int i = 0; i < 132; ++i, gh.step()) {
        const bool closed = ch.closedEyes->isVisible();
        ASSERT_EQ(Layer(3, 1)->isVisible(), closed) << i;
        ASSERT_EQ(Layer(3, 2)->isVisible(), closed) << i;
        closedFrames += closed;
    }
    EXPECT_NEAR(closedFrames, 24, 1);
}

// ---- gating -------------------------------------------------------------------------------------------

TEST_F(MakeUpTest, CloseButtonsAndTrayToolsWaitForTheirTurn) {
    d.Call(1);
    gh.clearAudio();
    d.Close(1);  // dimmed: nothing picked yet
    // Long enough for a panel to slide out completely, had the dimmed button started it.
    gh.advance(1.1);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    EXPECT_FLOAT_EQ(d.panels().panel(1)->position().x, kPanelIn);

    // From here the category is armed, and neither the tray tool nor the close button may answer,
    // even though the panel is in.
    d.Pick(1, 1);       // armed: only the brush is tested
    d.Tap({400, 320});  // on the tray tool, clear of the turned brush's box
    d.Close(1);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    EXPECT_EQ(mu()->StepState(1), kStepArmed);
    EXPECT_NE(mu()->closeButton(1)->tag(), 1);
}

// ---- the video lock -------------------------------------------------------------------------------------

TEST(MakeUpLock, BadgesFollowTheFlagsAndAnUnlockLastsForTheProcess) {
    gametest::GameHost gh;
    makeuptest::MakeUpDriver d{gh};
    // Set before the scene is opened, because the badges are built from the flags; that is also
    // why this test does without the fixture, whose set-up opens the scene first. The index is 9 *
    // 1 + 4 = 13.
    MVIDITEMLOCK[9 * 1 + 4] = 1;  // unlocked earlier in the process
    d.Open();
    for (int c = 1; c <= 5; ++c)
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(d.panels().IsLocked(c, k), k >= 3 && !(c == 1 && k == 4)) << c << " " << k;
    EXPECT_EQ(d.panels().badge(2, 3)->position(), d.panels().rowBack(2, 3)->position() + Vec2(-10, -20));

    // Playing category 1 on the way uses its item 1, which is free, so no pop-up gets in between.
    d.Reach(2);
    gh.clearAudio();
    d.TapItem(2, 3);
    EXPECT_EQ(d.panels().dimBackdrop()->tag(), 1);
    EXPECT_EQ(d.panels().pending(), 3);
    EXPECT_FALSE(d.panels().list(2)->isEnabled());
    EXPECT_EQ(gh.playCount("PItemSel.mp3"), 0) << "a locked item is not picked";
    gh.advance(0.62);
    ASSERT_EQ(d.panels().dimBackdrop()->tag(), 2);
    EXPECT_EQ(gh.playCount("ZoomIn.mp3"), 1);

    // Only yes and no answer now.
    d.Tap({70, 950.0f + float(BtnPosI5)});
    d.Tap(d.At(d.mu->handTool(2)));
    EXPECT_FALSE(d.mu->busy());
    EXPECT_EQ(gh.playCount("UITap1.mp3"), 0);
    gh.clearAudio();
    gh.tapNode(*d.panels().yes());
    EXPECT_EQ(gh.played(), std::vector<std::string>{"TapButton.mp3"});
    EXPECT_EQ(gh.bridgeCount("showRewardedVideo"), 0) << "the make-up unlocks at once";
    // The flag does not change with the tap: at 0.8 s the item is still locked, at 0.87 s the
    // pop-up is closed and the lock is gone.
    gh.advance(0.8);
    EXPECT_TRUE(d.panels().IsLocked(2, 3));
    gh.advance(0.07);
    EXPECT_EQ(d.panels().dimBackdrop()->tag(), 0);
    EXPECT_FALSE(d.panels().IsLocked(2, 3));
    EXPECT_EQ(MVIDITEMLOCK[9 * 2 + 3], 1);
    EXPECT_TRUE(d.panels().list(2)->isEnabled());

    // The unlock alone picked nothing, so the item has to be tapped again, now as a free one.
    d.Pick(2, 3);
    EXPECT_EQ(testkit::TestHost::pictureOf(*d.mu->faceLayer(2, 1)), "GMake_Flips3.png");

    // No keeps the lock; the pop-up comes again.
    d.TapItem(2, 5);
    gh.advance(0.62);
    gh.clearAudio();
    gh.tapNode(*d.panels().no());
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
    gh.advance(0.76);
    EXPECT_EQ(d.panels().dimBackdrop()->tag(), 0);
    EXPECT_TRUE(d.panels().IsLocked(2, 5));
    // The refused item asks again, and this second pop-up is left open for the back key.
    d.TapItem(2, 5);
    EXPECT_EQ(d.panels().dimBackdrop()->tag(), 1);
    gh.advance(0.62);
    gh.back();
    gh.step();
    EXPECT_EQ(gh.sceneName(), "AdPopup") << "the back key still opens the ad pop-up";

    // A later visit keeps the unlocks, and only those.
    d.Open();
    // The scene is new but the flags are global, so the badges are built from what the earlier
    // visit wrote.
    EXPECT_FALSE(d.panels().IsLocked(2, 3));
    EXPECT_FALSE(d.panels().IsLocked(1, 4));
    EXPECT_TRUE(d.panels().IsLocked(2, 5));
    // Just two entries may be set: 13, written at the start, and 21 = 9 * 2 + 3 from the unlock.
    // The refused item 5 of category 2, at 23, must still be 0.
    for (int i = 0; i < int(kMakeUpVideoItemLockCount); ++i)
        EXPECT_EQ(MVIDITEMLOCK[i], i == 13 || i == 21 ? 1 : 0) << i;
}

// ---- the whole level --------------------------------------------------------------------------------------

TEST(MakeUpPlay, FromTheLoadingScreenThroughEveryCategoryToTheDressUp) {
    gametest::GameHost gh;
    gh.launchAt(2, 7);
    ASSERT_TRUE(gh.runUntilScene("MakeUp", 8));
    gh.advance(0.6);  // the fade in
    makeuptest::MakeUpDriver d{gh};
    // Attach and not Open: the driver has to take over the scene that the loading screen brought,
    // without creating one of its own.
    d.Attach();
    // The item to pick for each category, with a filler at 0. Items 1 and 2 are free whatever the
    // flags say, so no pop-up stops the play.
    const int items[] = {0, 2, 1, 2, 1, 2};
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        d.PlayCategory(c, items[c]);
    }
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(d.mu->StepState(n), kStepDone) << n;
    EXPECT_EQ(testkit::TestHost::pictureOf(*d.mu->character().eyeballs), "GMake_EEball2.png");
    // The last PlayCategory returns 2.1 s after the close, while the Next button is still coming
    // in; it is tapped once it has reached its place at x 700.
    ASSERT_TRUE(gh.runUntil([&] { return d.mu->nextButton()->position().x < 701; }, 1));
    gh.advance(0.1);
    d.Tap(d.mu->nextButton()->position());
    EXPECT_EQ(LEVEL, 8);
    ASSERT_TRUE(gh.runUntilScene("LoadingScreen", 1.1));
    // Checks the route from the raised level first, and then that the loading screen really gets
    // there.
    EXPECT_STREQ(LoadingScreen::SceneForLevel(CHARNO, LEVEL), "DressupView");
    EXPECT_TRUE(gh.runUntilScene("DressupView", 6));
}

}  // namespace
