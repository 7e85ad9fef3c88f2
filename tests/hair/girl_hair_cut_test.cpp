// The girl's hair cut step by step through touches: the counts of each step, what a lift halfway
// keeps, the trimmer slide on both sides, the gel taps and the rub in any order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/hair/girl_hair_cut_support.h"

namespace {

using namespace haircuttest;

// ---- start --------------------------------------------------------------------------------------

TEST(GirlHairCut, NothingAnswersBeforeTheSprayHintAndTheCuttingToolsWaitBelow) {
    HairCutRun run;
    run.gh.advance(1.0);
    EXPECT_EQ(run.hc->progressPanel()->position().y, 1070);  // dropped after its 0.5 s wait
    EXPECT_EQ(run.State(1), kStepLocked);
    EXPECT_EQ(run.Hints(), 0);
    run.Tap(run.Tray(1));
    EXPECT_TRUE(run.hc->tool(1).tray->isVisible());
    EXPECT_EQ(run.State(1), kStepLocked);
    for (int k = 4; k <= 7; ++k) EXPECT_LT(run.Tray(k).y, 0) << k;

    ASSERT_TRUE(run.WaitArmed(1, 0.1));
    EXPECT_POINT(run.Target(), 388, 746);
    EXPECT_EQ(run.Hints(), 1);
    // Only the armed step's tool answers: the dryer's slot does nothing.
    run.Tap(run.Tray(2));
    EXPECT_EQ(run.State(2), kStepLocked);
    EXPECT_TRUE(run.hc->tool(2).tray->isVisible());
    EXPECT_EQ(run.Hints(), 1);
}

// ---- spray, dryer and comb -----------------------------------------------------------------------

TEST(GirlHairCut, SprayWetsEveryPatchPerHairMarkerAndStopsItsFramesWhenDone) {
    HairCutRun run;
    ASSERT_TRUE(run.WaitArmed(1));
    run.Down(run.Tray(1));
    EXPECT_TRUE(run.hc->character().closedEyes->isVisible());
    EXPECT_TRUE(run.LoopPlaying("SpraySfx.mp3"));
    EXPECT_TRUE(run.hc->sprayParticles()->isActive());
    // Between the markers nothing is wetted.
    run.MoveTimes(run.FingerFor(1, {370, 520}), 5);
    EXPECT_EQ(run.hc->wetPatch(1)->opacity(), 0);
    run.MoveTimes(run.FingerFor(1, run.Marker(4)), 30);
    run.Up(run.FingerFor(1, run.Marker(4)));
    EXPECT_EQ(run.State(1), kStepReleased);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(run.hc->wetPatch(i)->opacity(), 60) << i;
    EXPECT_NEAR(run.Bar(), 24, 0.01);
    EXPECT_EQ(run.LoopsPlaying(), 0);
    EXPECT_FALSE(run.hc->sprayParticles()->isActive());
    EXPECT_EQ(PictureOf(run.Hand(1)), "Beard_Utool1.png");

    // Patch 1 reaches 246 at the 123rd contact; the 124th ends the step.
    ASSERT_TRUE(run.WaitArmed(1, 0.6));
    run.Down(run.Tray(1));
    run.MoveTimes(run.FingerFor(1, run.Marker(2)), 93);
    EXPECT_EQ(run.hc->wetPatch(1)->opacity(), 246);
    EXPECT_EQ(run.State(1), kStepInHand);
    run.Move(run.FingerFor(1, run.Marker(2)));
    EXPECT_EQ(run.State(1), kStepDone);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(run.hc->wetPatch(i)->opacity(), 255) << i;
    EXPECT_EQ(run.Bar(), 100);
    EXPECT_EQ(run.BurstsAt({388, 746}), 1);
    EXPECT_FALSE(run.hc->character().closedEyes->isVisible());
    EXPECT_EQ(run.LoopsPlaying(), 0);
    run.Up(run.FingerFor(1, run.Marker(2)));
    // On its way home and parked, the spray keeps its resting picture: the frames stopped with it.
    for (int i = 0; i < 4; ++i) {
        run.gh.advance(0.15);
        EXPECT_EQ(PictureOf(run.Hand(1)), "Beard_Utool1.png") << i;
    }
    EXPECT_EQ(run.Hand(1)->position().x, 100000);
    // The dryer is armed 1.1 s after the spray is home, with the panel back in.
    run.gh.advance(0.95);
    EXPECT_EQ(run.State(2), kStepLocked);
    ASSERT_TRUE(run.WaitArmed(2, 0.1));
    EXPECT_EQ(run.hc->progressPanel()->position().y, 1070);
    EXPECT_EQ(run.Bar(), 0);
}

TEST(GirlHairCut, DryerFrizzesAsThePatchesDryAndTheCombTakesSixtyMoves) {
    HairCutRun run;
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(124);
    ASSERT_TRUE(run.WaitArmed(2));
    run.Down(run.Tray(2));
    EXPECT_TRUE(run.LoopPlaying("HairDryerSfx.mp3"));
    run.MoveTimes(run.FingerFor(2, run.Marker(6)), 123);
    EXPECT_EQ(run.OverlayOpacity(), 246);
    EXPECT_EQ(run.hc->wetPatch(3)->opacity(), 255 - 246);
    run.Move(run.FingerFor(2, run.Marker(6)));
    EXPECT_EQ(run.State(2), kStepDone);
    EXPECT_EQ(run.hc->wetPatch(3)->opacity(), 0);
    EXPECT_EQ(run.OverlayOpacity(), 246);
    EXPECT_FALSE(run.hc->character().closedEyes->isVisible());
    EXPECT_EQ(run.LoopsPlaying(), 0);
    run.Up(run.FingerFor(2, run.Marker(6)));

    ASSERT_TRUE(run.WaitArmed(3, 1.7));
    EXPECT_EQ(run.Overlay(), "GHairSpa_HairSctrd.png");
    // The comb's own picture must meet the hair: away from it nothing happens and no sound starts.
    run.Down(run.Tray(3));
    EXPECT_FALSE(run.hc->character().closedEyes->isVisible());
    run.MoveTimes({380, 120}, 3);
    EXPECT_EQ(run.OverlayOpacity(), 246);
    EXPECT_FALSE(run.hc->rubSoundOn());
    run.MoveTimes(run.Marker(3), 59);
    EXPECT_EQ(run.OverlayOpacity(), 10);
    EXPECT_NEAR(run.Bar(), 47.2, 0.01);
    EXPECT_TRUE(run.LoopPlaying("CombHair.mp3"));
    EXPECT_EQ(run.gh.playCount("CombHair.mp3"), 1);
    run.Move(run.Marker(3));
    EXPECT_EQ(run.State(3), kStepDone);
    EXPECT_EQ(run.OverlayOpacity(), 0);
    EXPECT_EQ(run.Bar(), 100);
    EXPECT_FALSE(run.hc->rubSoundOn());
    EXPECT_EQ(run.LoopsPlaying(), 0);
    run.Up(run.Marker(3));

    // Home at 0.5 s; page 1 sinks 1 s later, page 2 rises from 1.5 s, and the cut line shows once the
    // scissors are up; the trimmer is armed 0.2 s after.
    run.gh.advance(2.45);
    EXPECT_FALSE(run.hc->cutLine()->isVisible());
    EXPECT_EQ(run.State(4), kStepLocked);
    run.gh.advance(0.1);
    EXPECT_TRUE(run.hc->cutLine()->isVisible());
    EXPECT_POINT(run.hc->cutLine()->position(), 281, 393);
    ASSERT_TRUE(run.WaitArmed(4, 0.2));
    EXPECT_POINT(run.Tray(1), 134, 252 - 500);
    EXPECT_POINT(run.Tray(4), 125, 206);
    EXPECT_POINT(run.Tray(6), 647, 194);
    EXPECT_POINT(run.Target(), 281, 393);
}

// ---- the trimmer and its slide ---------------------------------------------------------------------

struct SlideRow {
    int side;
    Vec2 cutLine;
    float x0;
    const char* hair;
};

TEST(GirlHairCut, TheTrimmerSlidesSixtyRightOfItsStartOnEachSideAndALiftRestartsTheSlide) {
    const SlideRow rows[] = {
        {1, {281, 393}, 265, "GHairCut_Hstep2.png"},
        {2, {460, 393}, 436, "GHairCut_Hstep3.png"},
    };
    HairCutRun run;
    run.PlayUpToTheCut();
    for (const SlideRow& row : rows) {
        SCOPED_TRACE(row.side);
        ASSERT_TRUE(run.WaitArmed(4));
        EXPECT_EQ(run.hc->cutSide(), row.side);
        EXPECT_POINT(run.Target(), row.cutLine.x, row.cutLine.y);
        EXPECT_POINT(run.hc->cutLine()->position(), row.cutLine.x, row.cutLine.y);
        // Onto the line: the trimmer glides to its start by itself, silently; the slide is armed 0.51 s on.
        run.gh.clearAudio();
        run.Down(run.Tray(4));
        run.Move(run.FingerFor(4, run.Target()));
        EXPECT_EQ(run.State(4), kStepDone);
        run.Up(run.FingerFor(4, run.Target()));
        run.gh.advance(0.47);
        EXPECT_NE(run.State(31), kStepArmed);
        EXPECT_POINT(run.Hand(4)->position(), row.x0, 270);
        ASSERT_TRUE(run.WaitArmed(31, 0.05));
        EXPECT_EQ(run.LoopsPlaying(), 0);
        run.gh.advance(0.85);
        ASSERT_NE(run.HintNode(), nullptr);
        EXPECT_POINT(run.HintNode()->position(), row.x0 + 30, 270);

        // A tap beside the trimmer does nothing.
        run.Tap({row.x0 + 100, 270});
        EXPECT_EQ(run.State(31), kStepArmed);
        // Leftward drags stay at x0; a lift halfway leaves the trimmer where it is.
        run.Down({row.x0, 300});
        EXPECT_EQ(run.State(31), kStepInHand);
        EXPECT_TRUE(run.LoopPlaying("TrimmerSfx.mp3"));
        EXPECT_EQ(run.Hints(), 0);
        run.Move({row.x0 - 50, 500});
        EXPECT_POINT(run.Hand(4)->position(), row.x0, 270);
        run.Move({row.x0 + 40, 320});
        EXPECT_POINT(run.Hand(4)->position(), row.x0 + 40, 270);
        run.Up({row.x0 + 40, 320});
        EXPECT_EQ(run.State(31), kStepReleased);
        EXPECT_EQ(run.LoopsPlaying(), 0);
        ASSERT_TRUE(run.WaitArmed(31, 0.15));
        EXPECT_POINT(run.Hand(4)->position(), row.x0 + 40, 270);
        run.gh.advance(0.85);
        EXPECT_POINT(run.HintNode()->position(), row.x0 + 70, 270);

        // The next tap starts again from x0; x0 + 60 itself is not past the end.
        run.Down(run.Hand(4)->position());
        EXPECT_POINT(run.Hand(4)->position(), row.x0, 270);
        run.Move({row.x0 + 60, 300});
        EXPECT_EQ(run.State(31), kStepInHand);
        run.Move({row.x0 + 200, 300});
        EXPECT_EQ(run.State(31), kStepDone);
        // One 1/60 s frame into its 0.5 s flight home from (x0 + 60, 270).
        const Vec2 from{row.x0 + 60, 270};
        EXPECT_POINT(run.Hand(4)->position(), from.x + (125 - from.x) / 30, from.y + (206 - from.y) / 30);
        EXPECT_EQ(run.Hair(), row.hair);
        EXPECT_EQ(run.hc->cutLine()->position().x, 100000);
        EXPECT_EQ(run.BurstsAt({284, 406}), row.side);  // on the left for both sides
        EXPECT_EQ(run.LoopsPlaying(), 0);
        run.Up({row.x0 + 200, 300});
        run.gh.advance(0.5);
        EXPECT_EQ(run.Hand(4)->position().x, 100000);
        EXPECT_TRUE(run.hc->tool(4).tray->isVisible());
    }
    // Both sides cut: side 1 again, the second comb's first look waiting in the overlay.
    EXPECT_EQ(run.hc->cutSide(), 1);
    EXPECT_EQ(run.Overlay(), "GHairCut_Hstep4.png");
    EXPECT_EQ(run.OverlayOpacity(), 0);
    run.gh.advance(1.05);
    EXPECT_EQ(run.State(5), kStepLocked);
    ASSERT_TRUE(run.WaitArmed(5, 0.1));
    EXPECT_EQ(run.hc->progressPanel()->position().y, 1070);
}

// ---- second comb and scissors ------------------------------------------------------------------------

TEST(GirlHairCut, TheSecondCombNeedsAHundredMovesASideAndKeepsItsCountWhenLetGo) {
    struct Row {
        int side;
        Vec2 target;
        const char* hair;
        const char* nextOverlay;
    };
    const Row rows[] = {
        {1, {283, 388}, "GHairCut_Hstep4.png", "GHairCut_Hstep5.png"},
        {2, {461, 395}, "GHairCut_Hstep5.png", "GHairCut_Hstep5.png"},
    };
    HairCutRun run;
    run.PlayUpToTheCut();
    run.PlayBothSlides();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.side);
        ASSERT_TRUE(run.WaitArmed(5));
        EXPECT_POINT(run.Target(), row.target.x, row.target.y);
        EXPECT_EQ(run.hc->targetArea()->scaleX(), 1);
        // Just off the small target nothing counts.
        run.Down(run.Tray(5));
        run.MoveTimes(run.FingerFor(5, run.Target() + Vec2{0, 45}), 4);
        EXPECT_EQ(run.hc->workDone(), 0);
        EXPECT_FALSE(run.hc->rubSoundOn());
        run.MoveTimes(run.FingerFor(5, run.Target()), 60);
        run.Up(run.FingerFor(5, run.Target()));
        EXPECT_EQ(run.State(5), kStepReleased);
        EXPECT_EQ(run.hc->workDone(), 60);
        EXPECT_EQ(run.OverlayOpacity(), 120);
        EXPECT_EQ(run.Bar(), 60);
        EXPECT_FALSE(run.hc->rubSoundOn());
        EXPECT_EQ(run.LoopsPlaying(), 0);

        ASSERT_TRUE(run.WaitArmed(5, 0.6));
        run.Down(run.Tray(5));
        run.MoveTimes(run.FingerFor(5, run.Target()), 39);
        EXPECT_EQ(run.OverlayOpacity(), 198);
        EXPECT_EQ(run.State(5), kStepInHand);
        run.Move(run.FingerFor(5, run.Target()));
        EXPECT_EQ(run.State(5), kStepDone);
        EXPECT_EQ(run.hc->workDone(), 0);
        EXPECT_EQ(run.OverlayOpacity(), 0);
        EXPECT_EQ(run.Hair(), row.hair);
        EXPECT_EQ(run.BurstsAt(row.target), 1);
        EXPECT_EQ(run.Bar(), 100);
        run.Up(run.FingerFor(5, run.Target()));
        run.gh.advance(0.5);
        EXPECT_EQ(run.Overlay(), row.nextOverlay);
    }
    EXPECT_EQ(run.hc->cutSide(), 1);
    ASSERT_TRUE(run.WaitArmed(6, 1.2));
}

TEST(GirlHairCut, ScissorsCountEitherCutPointAndThenTheGelTubeComesUp) {
    HairCutRun run;
    run.PlayUpToTheCut();
    run.PlayBothSlides();
    run.PlayBothCombs();
    ASSERT_TRUE(run.WaitArmed(6));
    // The target is back at scale 3 where the last comb left it; markers 1 and 2 are the cut points.
    EXPECT_POINT(run.Target(), 461, 395);
    EXPECT_EQ(run.hc->targetArea()->scaleX(), 3);
    EXPECT_POINT(run.Marker(1), 278, 389);
    EXPECT_POINT(run.Marker(2), 461, 395);
    run.gh.advance(0.85);
    EXPECT_POINT(run.HintNode()->position(), 278, 389);

    run.Down(run.Tray(6));
    EXPECT_TRUE(run.LoopPlaying("ScissorCut.mp3"));
    run.gh.advance(0.1);
    EXPECT_EQ(PictureOf(run.Hand(6)), "Beard_BtmUTool5_1.png");
    run.MoveTimes(run.FingerFor(6, run.Marker(1)), 50);
    run.MoveTimes(run.FingerFor(6, run.Marker(2)), 49);
    EXPECT_EQ(run.hc->workDone(), 99);
    EXPECT_EQ(run.Bar(), 99);
    run.Move(run.FingerFor(6, run.Marker(2)));
    EXPECT_EQ(run.State(6), kStepDone);
    EXPECT_EQ(run.Hair(), "GHairCut_Hstep6.png");
    EXPECT_EQ(run.BurstsAt({461, 395}), 2);  // the second comb's side 2, then the scissors
    EXPECT_EQ(PictureOf(run.Hand(6)), "Beard_BtmUTool5.png");
    EXPECT_EQ(run.LoopsPlaying(), 0);
    run.Up(run.FingerFor(6, run.Marker(2)));
    run.gh.advance(0.25);
    EXPECT_EQ(PictureOf(run.Hand(6)), "Beard_BtmUTool5.png");

    // Home at 0.5 s; page 2 sinks 1 s later; the tube rises 1.5 s after home and is armed 0.2 s after
    // it is up, 2.7 s after the last cut.
    run.gh.clearAudio();
    run.gh.advance(2.4);
    EXPECT_EQ(run.State(7), kStepLocked);
    ASSERT_TRUE(run.WaitArmed(7, 0.1));
    EXPECT_EQ(run.gh.playCount("exit_sfx.mp3"), 1);
    EXPECT_EQ(run.gh.playCount("entry_sfx.mp3"), 1);
    EXPECT_POINT(run.Tray(4), 125, 206 - 500);
    EXPECT_POINT(run.Tray(7), 384, 205);
    EXPECT_POINT(run.Target(), 407, 248);
}

// ---- gel ---------------------------------------------------------------------------------------------

TEST(GirlHairCut, TubeAndBlobTapsAlternateAndTheBlobsGrowInOrderAtTheirPlaces) {
    HairCutRun run;
    run.PlayUpToGel();
    ASSERT_TRUE(run.WaitArmed(7));
    // The hair before the tube does nothing.
    const Vec2 blob1 = run.At(run.hc->gelBlob(1));
    run.Tap(blob1);
    EXPECT_EQ(run.hc->gelBlob(1)->scaleX(), 0);
    EXPECT_EQ(run.State(7), kStepArmed);

    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(run.WaitArmed(7, 0.3));
        EXPECT_EQ(run.Hints(), 1);
        run.Tap(run.Target());
        EXPECT_EQ(run.State(7), kStepDone);
        EXPECT_EQ(run.Hints(), 0);
        ASSERT_TRUE(run.WaitArmed(32, 0.25));
        // Count k - 1 names blob k.
        const Vec2 at = run.At(run.hc->gelBlob(k));
        EXPECT_NEAR(run.Target().x, at.x, 0.5f);
        EXPECT_NEAR(run.Target().y, at.y, 3.0f);  // the girl breathes
        run.Tap(run.Target());
        EXPECT_EQ(run.State(32), kStepDone);
        run.gh.advance(0.2);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(run.hc->gelBlob(i)->scaleX(), i <= k ? 1 : 0) << i;
    }
    EXPECT_EQ(run.hc->workDone(), 0);
    EXPECT_EQ(run.Hair(), "GHairCut_Hstep7.png");
    EXPECT_EQ(run.Overlay(), "GHairCut_Hstep6.png");
    EXPECT_EQ(run.OverlayOpacity(), 255);
    EXPECT_EQ(run.State(7), kStepDone);
    ASSERT_TRUE(run.WaitArmed(33, 1.0));
    for (int i = 1; i <= 4; ++i) {
        const Vec2 at = run.At(run.hc->gelBlob(i));
        EXPECT_NEAR(run.Marker(i).x, at.x, 0.5f) << i;
        EXPECT_NEAR(run.Marker(i).y, at.y, 3.0f) << i;
    }
    EXPECT_EQ(run.hc->progressPanel()->position().y, 1070);
}

TEST(GirlHairCut, TheGelRubTakesTheBlobsInAnyOrderAndTheHintFollowsTheFirstLeft) {
    HairCutRun run;
    run.PlayUpToRub();
    run.gh.advance(0.85);
    EXPECT_POINT(run.HintNode()->position(), run.Marker(1).x + 20, run.Marker(1).y);

    // Blob 3 first: 31 rubs thin it to 7; the hint goes at the first rub.
    run.Down(run.Marker(3));
    run.MoveTimes(run.Marker(3), 31);
    EXPECT_EQ(run.hc->gelBlob(3)->opacity(), 7);
    EXPECT_EQ(run.OverlayOpacity(), 255 - 62);
    EXPECT_NEAR(run.Bar(), 24.8, 0.01);
    EXPECT_EQ(run.Hints(), 0);
    EXPECT_TRUE(run.LoopPlaying("CreamRubSnd.mp3"));
    run.Up(run.Marker(3));
    EXPECT_EQ(run.State(33), kStepReleased);
    EXPECT_EQ(run.LoopsPlaying(), 0);
    EXPECT_FALSE(run.hc->rubSoundOn());
    ASSERT_TRUE(run.WaitArmed(33, 0.15));
    EXPECT_EQ(run.Hints(), 1);

    // The 32nd rub finishes blob 3 with a burst at its marker; its marker is dead from then on.
    run.Rub(3, 1);
    EXPECT_EQ(run.hc->gelBlob(3)->opacity(), 0);
    EXPECT_EQ(run.hc->gelBlob(3)->tag(), 1);
    EXPECT_EQ(run.hc->workDone(), 1);
    const Vec2 burst3 = run.Marker(3);
    EXPECT_EQ(run.BurstsAt(burst3), 1);
    run.Rub(3, 5);
    EXPECT_EQ(run.OverlayOpacity(), 255 - 62);
    EXPECT_EQ(run.BurstsAt(burst3), 1);
    EXPECT_EQ(run.hc->workDone(), 1);

    run.Rub(1, 32);
    ASSERT_TRUE(run.WaitArmed(33, 0.15));
    run.gh.advance(0.85);
    EXPECT_POINT(run.HintNode()->position(), run.Marker(2).x + 20, run.Marker(2).y);
    run.Rub(4, 32);
    run.Rub(2, 31);
    ASSERT_TRUE(run.WaitArmed(33, 0.15));
    EXPECT_EQ(run.OverlayOpacity(), 255 - 248);
    run.Down(run.Marker(2));
    run.Move(run.Marker(2));
    EXPECT_EQ(run.State(33), kStepDone);
    EXPECT_EQ(run.OverlayOpacity(), 0);
    EXPECT_EQ(run.hc->workDone(), 0);
    EXPECT_EQ(run.Bar(), 100);
    EXPECT_EQ(run.LoopsPlaying(), 0);
    run.Up(run.Marker(2));
    run.gh.advance(0.2);
    EXPECT_EQ(run.State(33), kStepDone);
}

// ---- released early ------------------------------------------------------------------------------------

TEST(GirlHairCut, EveryToolLetGoFliesHomeKeepsItsProgressAndIsArmedAgain) {
    HairCutRun run;
    // `probeAt` is read once the step is armed, since arming may move the markers.
    auto letGo = [&](int k, const std::function<Vec2()>& probeAt, int moves) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(run.WaitArmed(k));
        run.Work(k, probeAt(), moves);
        EXPECT_EQ(run.State(k), kStepReleased);
        EXPECT_EQ(run.LoopsPlaying(), 0);
        EXPECT_FALSE(run.hc->rubSoundOn());
        if (k <= 2) {
            EXPECT_FALSE(run.hc->character().closedEyes->isVisible());  // the blink starts again open
        }
        EXPECT_FALSE(run.hc->tool(k).tray->isVisible());
        ASSERT_TRUE(run.WaitArmed(k, 0.55));
        EXPECT_EQ(run.Hand(k)->position().x, 100000);
        EXPECT_TRUE(run.hc->tool(k).tray->isVisible());
        EXPECT_EQ(run.Hints(), 1);
    };
    auto marker = [&](int i) { return [&run, i] { return run.Marker(i); }; };
    auto target = [&run] { return run.Target(); };
    letGo(1, marker(1), 50);
    EXPECT_EQ(run.hc->wetPatch(2)->opacity(), 100);
    run.Spray(74);
    letGo(2, marker(1), 20);
    EXPECT_EQ(run.OverlayOpacity(), 40);
    run.Dry(104);
    letGo(3, marker(1), 10);
    EXPECT_EQ(run.OverlayOpacity(), 206);
    run.Comb(50);
    // The trimmer let go before the line: the same side again.
    letGo(
        4,
        [] {
            return Vec2{300, 600};
        },
        3);
    EXPECT_POINT(run.Target(), 281, 393);
    run.PlayBothSlides();
    letGo(5, target, 30);
    EXPECT_EQ(run.hc->workDone(), 30);
    run.SecondComb(70);
    ASSERT_TRUE(run.WaitArmed(5));
    run.SecondComb(100);
    letGo(6, marker(2), 40);
    EXPECT_EQ(run.hc->workDone(), 40);
    EXPECT_EQ(PictureOf(run.Hand(6)), "Beard_BtmUTool5.png");
    run.Scissors(60);
    EXPECT_EQ(run.State(6), kStepDone);
}

}  // namespace
