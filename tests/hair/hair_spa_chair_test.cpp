// The hair spa's chair setting: towel and dryer of both characters, the hot cap with its timer clock,
// the serum, the boy's gel in the colour-wash visit, the girl's comb, rollers and curls.
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "tests/hair/hair_spa_support.h"

namespace hairspatest {
namespace {

// Runs every chair test once for the boy (false) and once for the girl (true). The scene, the
// finger helpers and the girl flag come from HairSpaPlay; a test states what both share and
// branches on girl where pictures, amounts or the order of steps differ.
class HairSpaChairTest : public ::testing::TestWithParam<bool>, public HairSpaPlay {
  protected:
    // The colour-wash flag is a global that the scene reads while it is being set up, so it must
    // be set before Open. Setting 2 is the chair, 1 the basin.
    void OpenChair(bool colourWash = false) {
        IsHairWash = colourWash;
        Open(GetParam(), 2);
    }
    float Bar() const { return spa->progressBar()->percentage(); }
    // Height of the panel that carries the bar: 1070 while a step can be worked on, 1370 once it
    // has risen out of the way.
    float PanelY() const { return spa->progressPanel()->position().y; }
    // A point where the towel's probe meets the girl's markers 1 and 2 at once.
    Vec2 BetweenMarkers12() const { return (Marker(1) + Marker(2)) * 0.5f; }
};

INSTANTIATE_TEST_SUITE_P(BothCharacters, HairSpaChairTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Girl" : "Boy"; });

// Every towel move takes 2 from the opacity of each wet spot and adds 0.8 to the bar. From 255, 60
// moves leave 135 and 48 percent; 63 more after the lift leave 9 and 98.4 percent. The 124th move
// ends the step, which sets the spots to 0 and the bar to 100.
TEST_P(HairSpaChairTest, TowelDriesTwoAMoveOncePerMoveAndKeepsItsProgressOverALift) {
    OpenChair();
    WaitArmed(4);
    EXPECT_EQ(Target(), Vec2(386, 698));
    EXPECT_NEAR(PanelY(), 1070, 0.01);
    gh.clearAudio();
    // The girl's finger rests where two markers are met at once. Counted per marker, 60 moves
    // would leave 15 instead of 135, so this point is what proves one drop a move.
    const Vec2 at = girl ? BetweenMarkers12() : Target();
    Down(spa->towel().tray->position());
    EXPECT_TRUE(spa->character().closedEyes->isVisible());
    MoveTimes(at, 60);
    for (int i = 1; i <= spa->wetSpotCount(); ++i) EXPECT_EQ(spa->wetSpot(i)->opacity(), 135) << i;
    EXPECT_NEAR(Bar(), 48, 0.01);
    Up(at);
    EXPECT_EQ(State(4), kStepReleased);
    EXPECT_FALSE(spa->character().closedEyes->isVisible());
    EXPECT_TRUE(LoopStopped());
    // Spots and bar are read again only after the released step is armed anew, because arming must
    // not reset them.
    WaitArmed(4, 1);
    EXPECT_EQ(spa->wetSpot(1)->opacity(), 135);
    EXPECT_NEAR(Bar(), 48, 0.01);

    Down(spa->towel().tray->position());
    MoveTimes(at, 63);
    EXPECT_EQ(spa->wetSpot(1)->opacity(), 9);
    EXPECT_NEAR(Bar(), 98.4, 0.01);
    EXPECT_EQ(State(4), kStepInHand);
    Move(at);
    EXPECT_EQ(State(4), kStepDone);
    for (int i = 1; i <= spa->wetSpotCount(); ++i) EXPECT_EQ(spa->wetSpot(i)->opacity(), 0);
    EXPECT_FLOAT_EQ(Bar(), 100);
    EXPECT_EQ(gh.playCount("Common_TowelSnd.mp3"), 2);  // once per pick-up
    EXPECT_EQ(Bursts(), 1);
    EXPECT_TRUE(LoopStopped());
    Up(at);
    gh.advance(0.51);  // the towel is home, the panel has risen
    EXPECT_NEAR(PanelY(), 1370, 0.01);
    EXPECT_FLOAT_EQ(Bar(), 0);
    gh.advance(1.0);
    EXPECT_NEAR(PanelY(), 1070, 0.01);
    // Checked on both sides of the moment, so that a dryer step armed too early fails as well as
    // one armed too late.
    EXPECT_NE(State(5), kStepArmed);
    gh.advance(0.1);
    EXPECT_EQ(State(5), kStepArmed);  // 1.1 s after the towel is back
    EXPECT_FLOAT_EQ(spa->targetArea()->scaleX(), 5);
    EXPECT_FLOAT_EQ(spa->targetArea()->scaleY(), 4);
}

// The two dryers measure progress differently: his is a counter worth one percent a move, hers is
// the opacity of the hair overlay. Both must survive a lift of the finger.
TEST_P(HairSpaChairTest, DryerCountsItsMovesAndKeepsTheCountOverALift) {
    OpenChair();
    PlayTowel();
    WaitArmed(5);
    gh.clearAudio();
    Down(spa->dryer().tray->position());
    EXPECT_EQ(gh.playCount("HairDryerSfx.mp3"), 1);
    EXPECT_TRUE(spa->character().closedEyes->isVisible());
    if (!girl) {
        // The dryer's tip has to lie on the target, not the finger, so the tip's offset is taken
        // off the target.
        const Vec2 finger = Target() - kDryerTip;
        Move({100, 300});  // off the hair: no count
        MoveTimes(finger, 57);
        EXPECT_EQ(spa->workDone(), 57);
        EXPECT_FLOAT_EQ(Bar(), 57);
        Up(finger);
        WaitArmed(5, 1);
        EXPECT_EQ(spa->workDone(), 57);
        Down(spa->dryer().tray->position());
        // The 57 moves kept over the lift and these 42 make 99, one short. The 100th ends the step
        // and clears the counter, which the hot cap then uses for its own count.
        MoveTimes(finger, 42);
        EXPECT_EQ(State(5), kStepInHand);
        Move(finger);
        EXPECT_EQ(State(5), kStepDone);
        EXPECT_EQ(spa->workDone(), 0);
        EXPECT_FLOAT_EQ(spa->targetArea()->scaleX(), 3);
        EXPECT_FLOAT_EQ(spa->targetArea()->scaleY(), 3);
        EXPECT_TRUE(LoopStopped());
        Up(finger);
        // The hot cap comes down over the head; its tap is armed 0.5 s after it has arrived.
        ASSERT_TRUE(gh.runUntil([&] { return State(34) == kStepArmed; }, 5));
        EXPECT_NEAR(spa->hotCapFront()->position().x, 266, 0.01);
        EXPECT_NEAR(spa->hotCapFront()->position().y, 709, 0.01);
        EXPECT_EQ(spa->hotCapBack()->position(), spa->hotCapFront()->position());
        EXPECT_EQ(Target(), Vec2(384, 753));
        // The boy's run ends here; the rest works on the girl's markers and overlay.
        return;
    }
    // The girl's dryer raises her frizz 2 for every marker under the probe.
    const Vec2 both = BetweenMarkers12() - kDryerTip;
    // Two markers under the probe give 2 + 2 = 4, and the bar gains 0.4 for each point: 1.6.
    Move(both);
    EXPECT_EQ(spa->hairOverlay()->opacity(), 4);
    EXPECT_NEAR(Bar(), 1.6, 0.01);
    const Vec2 one = Marker(1) - kDryerTip;
    // One marker gives 2 a move, so 119 moves lift 4 to 242.
    MoveTimes(one, 119);
    EXPECT_EQ(spa->hairOverlay()->opacity(), 242);
    Up(one);
    WaitArmed(5, 1);
    EXPECT_EQ(spa->hairOverlay()->opacity(), 242);
    Down(spa->dryer().tray->position());
    MoveTimes(one, 2);
    EXPECT_EQ(spa->hairOverlay()->opacity(), 246);
    gh.clearAudio();
    Move(both);  // completes on the first marker; the second is not tested
    EXPECT_EQ(State(5), kStepDone);
    // The finishing move adds nothing: 246 is what the two moves before it reached.
    EXPECT_EQ(spa->hairOverlay()->opacity(), 246);
    EXPECT_EQ(Bursts(), 1);
    EXPECT_EQ(spa->character().hair->file(), "Cmn_GirlHair0.png");
    EXPECT_TRUE(spa->character().backHair->isVisible());
    EXPECT_FLOAT_EQ(spa->targetArea()->scaleX(), 5);  // never scaled back for her
    Up(both);
    WaitArmed(6, 3);
    EXPECT_EQ(Target(), Vec2(384, 700));
}

// One step serves both taps, told apart by the work counter: 1 after switching on, 0 after
// switching off. While the clock runs the step stays done instead of armed, so an extra tap finds
// nothing to act on.
TEST_P(HairSpaChairTest, HotCapRunsTheTimerClockAndTakesNoTapUntilItIsBackOut) {
    OpenChair();
    PlayTowel();
    PlayDryer();
    // The boy goes from the dryer straight to the cap; the girl must have her comb and rollers
    // behind her first.
    if (girl) {
        PlayComb();
        PlayRollers();
        gh.advance(0.55);  // the last roller is on
        EXPECT_EQ(spa->character().hair->file(), "GHiarSpa_RollHairF.png");
        EXPECT_EQ(spa->character().backHair->file(), "GHiarSpa_RollHairB.png");
        // The rolled-hair pictures, front and back, take over once the sixth roller is on, so the
        // separate roller sprites have to be hidden.
        for (int i = 1; i <= 6; ++i) EXPECT_FALSE(spa->roller(i)->isVisible());
    }
    WaitArmed(34);
    gh.clearAudio();
    Tap(Target());
    EXPECT_EQ(State(34), kStepDone);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
    EXPECT_EQ(spa->hotCapSwitch()->file(), "HSpa_HotCapOn.png");
    EXPECT_TRUE(spa->steam()->isActive());
    gh.advance(1);
    EXPECT_EQ(spa->dimBackdrop()->opacity(), 255);
    Tap(Target());  // the clock is running: nothing counts
    EXPECT_EQ(State(34), kStepDone);
    EXPECT_EQ(spa->workDone(), 1);
    // The clock is parked before the switch can be used again: 1 + 4.7 s brings it home, and the
    // step is armed within the next 0.55 s.
    gh.advance(4.7);  // 5.7 s from the tap: the clock is parked again
    EXPECT_NEAR(spa->timerClock()->position().x, -416, 0.01);
    EXPECT_NE(State(34), kStepArmed);
    gh.advance(0.55);
    EXPECT_EQ(State(34), kStepArmed);
    EXPECT_EQ(spa->dimBackdrop()->opacity(), 0);
    gh.step();
    Tap(Target());
    EXPECT_EQ(spa->workDone(), 0);
    EXPECT_EQ(spa->hotCapSwitch()->file(), "HSpa_HotCapOff.png");
    EXPECT_FALSE(spa->steam()->isActive());
    // The cap leads the girl to the tap that curls her hair (39) and the boy directly to the serum
    // (6).
    const int next = girl ? 39 : 6;
    gh.advance(2.0);  // 0.5 wait, 0.8 up, 0.2, 0.5 left
    EXPECT_NEAR(spa->hotCapFront()->position().x, -284, 0.01);
    EXPECT_NEAR(spa->hotCapFront()->position().y, 909, 0.01);
    EXPECT_NE(State(next), kStepArmed);
    gh.advance(0.21);
    EXPECT_EQ(State(next), kStepArmed);
    EXPECT_EQ(Target(), girl ? Vec2(488, 473) : Vec2(384, 700));
}

TEST_P(HairSpaChairTest, SerumPoursTwiceAndItsRubEndsTheLevel) {
    OpenChair();
    PlayTowel();
    PlayDryer();
    if (girl) {
        PlayComb();
        PlayRollers();
    }
    PlayHotCap();
    if (girl) {
        WaitArmed(39);
        Tap(Target());
        EXPECT_EQ(spa->character().hair->file(), "GHairSpa_HairCurl1.png");
    }
    // The number is asked from the scene because the characters differ: step 6 is the boy's serum
    // but the girl's comb.
    const int drag = spa->serumStep();
    WaitArmed(drag);
    EXPECT_EQ(Target(), girl ? Vec2(400, 700) : Vec2(384, 700));
    Down(spa->serum().tray->position());
    Move(Target());
    Up(Target());
    const Vec2 spots[2] = {girl ? Vec2(467, 728) : Vec2(437, 683), girl ? Vec2(562, 675) : Vec2(529, 681)};
    for (int k = 1; k <= 2; ++k) {
        // Step 35 is armed twice, once for each spot. The bottle has moved there by itself by
        // then, and the tap goes on the bottle.
        WaitArmed(35);
        EXPECT_NEAR(spa->serum().hand->position().x, spots[k - 1].x, 0.01);
        EXPECT_NEAR(spa->serum().hand->position().y, spots[k - 1].y, 0.01);
        gh.clearAudio();
        Tap(spa->serum().hand->position());
        EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
        gh.advance(1.1);
        EXPECT_EQ(gh.playCount("Drop.mp3"), 0);
        EXPECT_EQ(spa->serum().hand->file(), "HSpa_Utool6.png");
        EXPECT_FLOAT_EQ(spa->serumBlob(k)->scale(), 1);
    }
    WaitArmed(36);
    EXPECT_EQ(spa->serum().hand->position(), kParked);
    EXPECT_NEAR(PanelY(), 1070, 0.01);
    // The finished curls are already in the hair sprite, while the overlay shows the earlier curls
    // at full opacity. Rubbing fades the overlay to 0 and so brings out the new picture.
    if (girl) {
        EXPECT_EQ(spa->character().hair->file(), "GHairSpa_HairCurl2.png");
        EXPECT_EQ(spa->hairOverlay()->file(), "GHairSpa_HairCurl1.png");
        EXPECT_EQ(spa->hairOverlay()->opacity(), 255);
    }
    gh.clearAudio();
    Down(Target());
    MoveTimes(Target(), 30);
    // 30 moves take 4 each from the girl's blob, 255 - 120 = 135, and 2 each from the boy's, 255 -
    // 60 = 195.
    EXPECT_EQ(spa->serumBlob(1)->opacity(), girl ? 135 : 195);
    EXPECT_EQ(gh.playCount("CreamRubSnd.mp3"), 1);  // the rub sound starts once, its flag set
    EXPECT_TRUE(spa->rubSoundOn());
    Up(Target());
    EXPECT_EQ(State(36), kStepReleased);
    EXPECT_TRUE(LoopStopped());
    gh.advance(0.11);
    EXPECT_EQ(State(36), kStepArmed);
    gh.step();
    Down(Target());
    // Together with the 30 moves before the lift this stops one move short of the end: 62 of 63
    // for the girl, 123 of 124 for the boy.
    const int rest = girl ? 32 : 93;  // girl: 63 in all, 4 a move; boy: 124, 2 a move
    MoveTimes(Target(), rest);
    // This rub has no tool to pick up, so its step stays armed while the finger works instead of
    // going to in hand.
    EXPECT_EQ(State(36), kStepArmed);
    Move(Target());
    EXPECT_EQ(State(36), kStepDone);
    EXPECT_EQ(spa->serumBlob(2)->opacity(), 0);
    // The overlay pointer may be null, which counts as faded; otherwise the overlay must have gone
    // together with the blobs.
    EXPECT_EQ(spa->hairOverlay() ? spa->hairOverlay()->opacity() : 0, 0);
    EXPECT_FLOAT_EQ(Bar(), 100);
    EXPECT_TRUE(LoopStopped());
    Up(Target());
    gh.advance(1.55);
    EXPECT_LT(spa->serum().tray->position().y, -200);  // the tray has sunk
    EXPECT_EQ(spa->nextButton()->position(), kParked);
    gh.advance(0.5);
    EXPECT_NE(spa->nextButton()->position(), kParked);  // the celebration 2 s after the rub
}

// The boy's colour-wash visit ends with gel: two rounds of jar and spot, then a rub per blob.
TEST(HairSpaGel, JarAndSpotTapsThenEachBlobIsRubbedOnce) {
    HairSpaPlay p;
    IsHairWash = true;
    HairStyleNo = 5;
    p.Open(false, 2);
    HairSpa* s = p.spa;
    p.PlayTowel();
    p.PlayDryer();
    // The jar tap (7) arms the spot tap (37), and the first spot arms the jar once more. After the
    // second round the rub (38) follows instead.
    for (int k = 1; k <= 2; ++k) {
        p.WaitArmed(7, 3);
        EXPECT_EQ(p.Target(), Vec2(674, 252));
        p.Tap(p.Target());
        EXPECT_EQ(p.State(7), kStepDone);
        p.WaitArmed(37, 1);
        ExpectNear(p.Target(), p.At(s->gelBlob(k)));
        p.Tap(p.Target());
        EXPECT_EQ(p.State(37), kStepDone);
        p.gh.advance(0.25);
        EXPECT_FLOAT_EQ(s->gelBlob(k)->scale(), 1);
    }
    EXPECT_NE(p.State(7), kStepArmed);
    p.WaitArmed(38, 2);
    EXPECT_EQ(p.Marker(1), Vec2(360, 680));
    EXPECT_EQ(p.Marker(2), Vec2(437, 697));
    // The hint ends 20 to the right of the marker it points at: 360 gives 380 here, and 437 gives
    // 457 for the second blob.
    ExpectNear(p.HintEnd(), Vec2(380, 680));

    p.Down(p.Marker(1));
    p.MoveTimes(p.Marker(1), 62);
    // Each move takes 4 from the blob and 2 from the hair: after 62 moves the blob has 255 - 248 =
    // 7 and the hair 131. At 0.8 percent a move, one blob is worth about half the bar.
    EXPECT_EQ(s->gelBlob(1)->opacity(), 7);
    EXPECT_EQ(s->character().hair->opacity(), 255 - 124);
    EXPECT_NEAR(s->progressBar()->percentage(), 49.6, 0.01);
    p.Move(p.Marker(1));
    // The 63rd move clears the blob, tags it 1 and counts it as work done, but leaves the hair at
    // 131.
    EXPECT_EQ(s->gelBlob(1)->opacity(), 0);
    EXPECT_EQ(s->gelBlob(1)->tag(), 1);
    p.MoveTimes(p.Marker(1), 5);  // a rubbed blob is skipped
    EXPECT_EQ(s->character().hair->opacity(), 255 - 124);
    EXPECT_EQ(s->workDone(), 1);
    p.Up(p.Marker(1));
    EXPECT_EQ(p.State(38), kStepDone);  // a lift re-arms the rub 0.1 s later
    p.gh.advance(0.11);
    EXPECT_EQ(p.State(38), kStepArmed);
    p.gh.step();
    ExpectNear(p.HintEnd(), Vec2(457, 697));  // the hint moves on to the blob left

    p.Down(p.Marker(2));
    p.MoveTimes(p.Marker(2), 62);
    // The second blob takes the hair from 131 down to 7. Its finishing move sets the hair to 0,
    // and the counter returns to 0 with the end of the step.
    EXPECT_EQ(s->character().hair->opacity(), 7);
    p.Move(p.Marker(2));
    EXPECT_EQ(p.State(38), kStepDone);
    EXPECT_EQ(s->character().hair->opacity(), 0);
    EXPECT_EQ(s->workDone(), 0);
    EXPECT_FLOAT_EQ(s->progressBar()->percentage(), 100);
    p.Up(p.Marker(2));
    p.gh.advance(2.05);
    EXPECT_LT(s->gelJar()->position().y, -200);
    EXPECT_NE(s->nextButton()->position(), kParked);
}

// The girl's comb smooths the frizz once per move, then six rollers go to their spots in order.
TEST(HairSpaGirl, CombOncePerMoveThenSixRollersInOrder) {
    HairSpaPlay p;
    p.Open(true, 2);
    HairSpa* s = p.spa;
    p.PlayTowel();
    p.PlayDryer();
    p.WaitArmed(6, 3);
    p.Down(s->comb().tray->position());
    // The dryer would count both markers here; the comb must take only 2 a move, so ten moves
    // leave 226 of the 246.
    const Vec2 both = (p.Marker(1) + p.Marker(2)) * 0.5f;
    p.MoveTimes(both, 10);
    EXPECT_EQ(s->hairOverlay()->opacity(), 246 - 20);
    // 226 - 214 = 12, and one more move leaves 10 with the comb still in hand. The next move ends
    // the step and drops the rest to 0 at once.
    p.MoveTimes(p.Marker(1), 107);
    EXPECT_EQ(s->hairOverlay()->opacity(), 12);
    p.Move(p.Marker(1));
    EXPECT_EQ(s->hairOverlay()->opacity(), 10);
    EXPECT_EQ(p.State(6), kStepInHand);
    p.Move(p.Marker(1));
    EXPECT_EQ(p.State(6), kStepDone);
    EXPECT_EQ(s->hairOverlay()->opacity(), 0);
    p.Up(p.Marker(1));

    // The order is fixed: down the left side from the top, then down the right.
    const Vec2 spots[6] = {{298, 631}, {280, 546}, {271, 460}, {470, 636}, {488, 544}, {485, 461}};
    for (int k = 1; k <= 6; ++k) {
        p.WaitArmed(7);
        EXPECT_EQ(p.Target(), spots[k - 1]) << k;
        EXPECT_FLOAT_EQ(s->targetArea()->scaleX(), 5);
        if (k == 3) {  // released early: back to the tray, the same spot again
            // This point is far from the third spot, so the roller must neither stay on the hair
            // nor use up its turn.
            p.Down(s->rollerTool().tray->position());
            p.Move({650, 300});
            p.Up({650, 300});
            p.WaitArmed(7, 1);
            EXPECT_EQ(p.Target(), spots[2]);
            EXPECT_FALSE(s->roller(3)->isVisible());
        }
        p.Down(s->rollerTool().tray->position());
        p.Move(p.Target());
        p.Up(p.Target());
        EXPECT_EQ(p.State(7), kStepDone);
        p.gh.advance(0.55);
        // The sixth roller is left out because the rolled-hair picture replaces the sprites as
        // soon as it is on.
        if (k < 6) {
            EXPECT_TRUE(s->roller(k)->isVisible()) << k;
            if (k < 5) {
                EXPECT_FALSE(s->roller(k + 1)->isVisible());
            }
        }
    }
    EXPECT_EQ(s->character().hair->file(), "GHiarSpa_RollHairF.png");
    p.WaitArmed(34, 6);
}

TEST(HairSpaGirl, ColourWashEndsAfterTheCombWithNoRollers) {
    HairSpaPlay p;
    IsHairWash = true;
    HairColorNo = 2;
    p.Open(true, 2);
    HairSpa* s = p.spa;
    p.PlayTowel();
    p.PlayDryer();
    // Drying brings the dye layer up to full opacity over the new hair picture.
    EXPECT_EQ(s->character().hair->file(), "GHairCut_Hstep7.png");
    EXPECT_EQ(s->dyeLayer()->opacity(), 255);
    p.PlayComb();
    EXPECT_EQ(p.State(6), kStepDone);
    ASSERT_TRUE(p.gh.runUntil([&] { return s->nextButton()->position() != kParked; }, 4));
    EXPECT_NEAR(s->rollerTool().tray->position().y, -294, 0.01);
    EXPECT_NEAR(s->serum().tray->position().y, -257, 0.01);
    // The extra five seconds give any delayed start time to show itself. The later steps must
    // still be locked, not merely unarmed.
    p.gh.advance(5);
    for (int n : {7, 34, 39, 8, 35, 36}) EXPECT_EQ(p.State(n), kStepLocked) << n;
}

}  // namespace
}  // namespace hairspatest
