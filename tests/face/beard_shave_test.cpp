// The beard style's clean shave (style 10): page 2 without the trimmer, the second spray, second
// foam and razor on the chin, and the way back to the gel.
#include <gtest/gtest.h>

#include "engine/progress_bar.h"
#include "shell/GameState.h"
#include "tests/face/beard_support.h"

namespace {

using beardtest::BeardRun;
using eng::Vec2;

// The default tolerance suits nodes at rest. Callers widen it for a tool caught in flight, whose
// last position can be some way short of its slot.
void ExpectNear(Vec2 got, Vec2 want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << "x";
    EXPECT_NEAR(got.y, want.y, tolerance) << "y";
}

class CleanShave : public ::testing::Test {
  protected:
    void SetUp() override {
        // The scene pointer is copied after Open, since that call brings the scene up.
        run.Open();
        s = run.scene;
    }
    // Where a released hand tool was last seen before it was parked on arrival.
    Vec2 LastPointBeforeParked(int k) {
        // The predicate doubles as a sampler: each time it runs it notes the hand's position,
        // until the hand jumps to kParked. The value left is the last one before arrival, up to
        // one step short of the slot. If the hand does not park within the limit of 1, the latest
        // position seen is returned.
        Vec2 last = s->tool(k).hand->position();
        run.gh.runUntil(
            [&] {
                const Vec2 p = s->tool(k).hand->position();
                if (p == kParked) return true;
                last = p;
                return false;
            },
            1);
        return last;
    }
    BeardRun run;
    BoyBeardStyle* s = nullptr;
};

TEST_F(CleanShave, PageTwoHoldsTowelAndScissorsAtTheirOwnSlotsAndTheyReturnThere) {
    run.PickStyle(kCleanShaveStyle);
    run.Spray(1);
    run.Foam(2);
    run.Wash();
    ASSERT_TRUE(run.WaitArmed(4));
    ExpectNear(run.Tray(4), {290, 200});
    ExpectNear(run.Tray(5), {550, 200});
    // The trimmer's tray stays below the screen while the other two rise.
    EXPECT_NEAR(run.Tray(6).y, -305, 0.01);

    // A released towel and scissors fly back to those slots.
    run.Down(run.Tray(4));
    // Dropped far above the slots, so the way back is a real flight and the last sampled point
    // tells where it was heading.
    run.Move({400, 700});
    run.Up();
    ExpectNear(LastPointBeforeParked(4), {290, 200}, 20);
    // The release did not finish the step; the towel still has to do its work before the scissors
    // are armed.
    run.Towel();
    ASSERT_TRUE(run.WaitArmed(5));
    run.Down(run.Tray(5));
    run.Move({400, 700});
    run.Up();
    ExpectNear(LastPointBeforeParked(5), {550, 200}, 20);
    run.Scissors();
    EXPECT_EQ(s->StepState(5), kStepDone);
}

TEST_F(CleanShave, AfterTheScissorsSprayFoamAndRazorRiseAndTheSpotsAndDropsMove) {
    run.ThroughScissors(kCleanShaveStyle);
    ASSERT_TRUE(run.WaitArmed(11, 4));
    EXPECT_NEAR(run.Tray(6).y, -305, 0.01);  // the trimmer never comes
    // Towel and scissors have sunk out of sight by the time the second spray is armed.
    EXPECT_NEAR(run.Tray(4).y, -300, 0.01);
    EXPECT_NEAR(run.Tray(5).y, -300, 0.01);
    ExpectNear(run.Tray(11), {145, 252});
    ExpectNear(run.Tray(12), {394, 227});
    ExpectNear(run.Tray(13), {630, 201});
    ExpectNear(run.Target(), {376, 494});
    ExpectNear(s->progressPanel()->position(), {500, 1070});
    EXPECT_EQ(s->creamLayer()->file(), "Beard_FCream.png");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(s->charDrop(i)->isVisible()) << i;
        // The table counts from 0 and the drops from 1. The twinkle moves a drop in y alone, so x
        // is compared exactly and y may lie anywhere from its table value to 10 below.
        const Vec2 p = s->charDrop(i)->position();  // the twinkle slides it down by up to 10
        EXPECT_FLOAT_EQ(p.x, kShaveCharDrops[i - 1].x) << i;
        EXPECT_LE(p.y, kShaveCharDrops[i - 1].y + 0.01f) << i;
        EXPECT_GE(p.y, kShaveCharDrops[i - 1].y - 10.01f) << i;
    }
    for (int i = 1; i <= 26; ++i) {
        ExpectNear(s->foamSpot(i)->position(), kShaveFoamSpots[i - 1]);
        // In place but still invisible: the second foam has to bring each one up.
        EXPECT_EQ(s->foamSpot(i)->opacity(), 0) << i;
    }
    // The shave uses 26 of the 50 spots; the rest are kept parked so that no tool can meet them.
    for (int i = 27; i <= 50; ++i) EXPECT_EQ(s->foamSpot(i)->position(), kParked) << i;
}

// The second spray leaves the eyes open and blinking, and wets the chin at the drops' new points.
TEST_F(CleanShave, SecondSprayKeepsTheEyesBlinkingAndShowsTheDropsAtTheirNewPoints) {
    run.ThroughScissors(kCleanShaveStyle);
    ASSERT_TRUE(run.WaitArmed(11, 4));
    run.Down(run.Tray(11));
    EXPECT_EQ(s->character().closedEyes->runningActionCount(), 1u);  // the one blink loop runs on
    const Vec2 on = run.FingerFor(11, run.Target());
    // Every tenth move on the chin shows a drop, so 30 moves give 3.
    for (int m = 1; m <= 30; ++m) run.Move(on);
    int shown = 0;
    for (int i = 1; i <= 8; ++i) shown += s->charDrop(i)->isVisible();
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(s->charDrop(1)->isVisible());
    EXPECT_NEAR(run.At(s->charDrop(1)).x, 146 + 153, 0.5);  // the character's left edge is at x 146
    run.Up();
    EXPECT_EQ(s->tool(11).hand->file(), "Beard_Utool1.png");
    EXPECT_EQ(s->character().closedEyes->runningActionCount(), 1u);
    ASSERT_TRUE(run.WaitArmed(11));
    // Letting go keeps the count, so the second take carries on from 30.
    EXPECT_EQ(s->workDone(), 30);
    EXPECT_FLOAT_EQ(s->progressBar()->percentage(), 30);
    run.Down(run.Tray(11));
    // The hundredth move on the chin ends the step. By then the drops have long stopped at 8, as
    // there are no more of them.
    for (int m = 31; m <= 100; ++m) run.Move(on);
    EXPECT_EQ(s->StepState(11), kStepDone);
    shown = 0;
    for (int i = 1; i <= 8; ++i) shown += s->charDrop(i)->isVisible();
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(s->character().closedEyes->runningActionCount(), 1u);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(12, 2));
    ExpectNear(run.Target(), {376, 494});
}

TEST_F(CleanShave, SecondFoamCoversOnlySpotsOneTo26AndTakesTheBeardAndDropsAway) {
    run.ThroughScissors(kCleanShaveStyle);
    run.Spray(11);
    ASSERT_TRUE(run.WaitArmed(12));
    run.Down(run.Tray(12));
    EXPECT_EQ(s->character().closedEyes->runningActionCount(), 1u);
    // One move can foam several neighbours, so spots already covered are skipped. The loop also
    // stops once the tool has left the hand's state, because the last spot finishes the step.
    for (int i = 1; i <= 26 && run.InHand(12); ++i)
        if (s->foamSpot(i)->opacity() == 0) run.Move(run.FingerFor(12, run.SpotMiddle(i)));
    EXPECT_EQ(s->StepState(12), kStepDone);
    for (int i = 27; i <= 50; ++i) EXPECT_EQ(s->foamSpot(i)->opacity(), 0) << i;
    EXPECT_FALSE(s->character().beard->isVisible());
    EXPECT_FALSE(s->beardShape()->isVisible());
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(s->charDrop(i)->isVisible()) << i;
        EXPECT_EQ(s->charDrop(i)->runningActionCount(), 0u) << i;  // the twinkle is over
    }
    EXPECT_FALSE(s->tool(12).particles->isActive());
    run.Up();
    ASSERT_TRUE(run.WaitArmed(13, 2));
}

TEST_F(CleanShave, ARazorLetGoAfterTenSpotsNeedsOnlyTheSpotsLeftThenPage3Rises) {
    run.ThroughScissors(kCleanShaveStyle);
    run.Spray(11);
    run.Foam(12);
    run.Shave(10);  // a move may take two neighbours: ten or eleven
    EXPECT_EQ(s->StepState(13), kStepReleased);
    EXPECT_EQ(s->character().closedEyes->runningActionCount(), 1u);
    ASSERT_TRUE(run.WaitArmed(13));
    // Taken from the scene, as the number shaved may be ten or eleven; the checks below are built
    // on the actual count.
    const int before = s->workDone();
    EXPECT_GE(before, 10);
    int shaved = 0;
    // Opacity is the spot's mark: 255 is foamed and 254 is shaved. The two look alike on screen,
    // so counting the 254s checks the marks against the step's own count.
    for (int i = 1; i <= 26; ++i) shaved += s->foamSpot(i)->opacity() == 254;
    EXPECT_EQ(shaved, before);

    run.Down(run.Tray(13));
    int moves = 0;
    for (int i = 1; i <= 26 && run.InHand(13); ++i) {
        // Goes just to spots that still carry foam, so moves counts the work really left.
        if (s->foamSpot(i)->opacity() != 255) continue;
        run.Move(run.FingerFor(13, run.SpotMiddle(i)));
        ++moves;
    }
    EXPECT_EQ(s->StepState(13), kStepDone);
    // With 10 shaved before the release, at most 16 moves may be needed; a razor that started over
    // would need more.
    EXPECT_LE(moves, 26 - before);
    // The clock starts at the finishing move, before the finger lifts, and the 0.3 s advanced
    // below is part of the times measured from it.
    const double done = run.gh.now();
    run.Up();
    run.gh.advance(0.3);
    // Shaved spots shrink away to nothing soon after the step is done.
    for (int i = 1; i <= 26; ++i) EXPECT_FLOAT_EQ(s->foamSpot(i)->scale(), 0) << i;

    // Home in 0.5 s; tools 11 to 13 wait 1 s and sink in 0.5 s; page 3 rises after 1.5 s.
    ASSERT_TRUE(run.gh.runUntil([&] { return run.Tray(11).y <= -247.99f; }, 3));
    // 0.5 for the way home, 1 of waiting and 0.5 of sinking add up to 2.0.
    EXPECT_NEAR(run.gh.now() - done, 2.0, 0.04);
    EXPECT_NEAR(run.Tray(13).y, -299, 0.01);
    ASSERT_TRUE(run.WaitArmed(31, 2));
    EXPECT_NEAR(run.gh.now() - done, 2.7, 0.04);
    ExpectNear(run.Target(), {146, 251});
    ExpectNear(run.Tray(7), {127, 217});
    ExpectNear(run.Tray(8), {385, 206});
    ExpectNear(run.Tray(9), {638, 202});
}

}  // namespace
