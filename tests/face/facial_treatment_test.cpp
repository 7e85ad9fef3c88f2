// The mask treatment: how many moves the brush and the sponge take, the shower's drops, the towel,
// and the end of the level.
#include <gtest/gtest.h>

#include "tests/face/facial_support.h"

namespace {

using facialtest::FacialRun;
using facialtest::kFaceTarget;

// A boy with recipe 1 mixed, the brush step armed.
void ReachBrush(FacialRun& run) {
    run.OpenPopupAndPick(1);
    run.MixRecipe(1);
    ASSERT_TRUE(run.WaitArmed(31, 20));
}

// Takes the step's tool and makes `moves` moves on its target (the first of them onto it).
void Rub(FacialRun& run, int step, int moves) {
    const eng::Vec2 at = run.FingerOnTarget(step);
    for (int i = 0; i < moves; ++i) run.Move(at + eng::Vec2{i % 2 ? 1.0f : -1.0f, 0});
}

TEST(FacialTreatment, TheBrushLaysTheMaskIn127MovesTheSpongeWipesItIn124) {
    FacialRun run(false);
    ReachBrush(run);
    run.Take(31);
    Rub(run, 31, 10);
    EXPECT_EQ(run.scene->faceMask()->opacity(), 20);
    EXPECT_NEAR(run.scene->progressBar()->percentage(), 8, 1e-3);
    Rub(run, 31, 116);
    EXPECT_EQ(run.scene->faceMask()->opacity(), 252);
    EXPECT_EQ(run.State(31), kStepInHand);
    Rub(run, 31, 1);
    EXPECT_EQ(run.State(31), kStepDone);
    EXPECT_EQ(run.scene->faceMask()->opacity(), 255);
    EXPECT_EQ(run.scene->faceDust()->opacity(), 150);
    EXPECT_FLOAT_EQ(run.scene->progressBar()->percentage(), 100);
    run.Up();

    // The timer clock runs, the cleaning page comes up, and the sponge is armed.
    ASSERT_TRUE(run.WaitArmed(32, 15));
    run.Take(32);
    Rub(run, 32, 123);
    EXPECT_EQ(run.scene->faceMask()->opacity(), 9);
    EXPECT_EQ(run.scene->dirtOverlay()->opacity(), 246);
    EXPECT_EQ(run.State(32), kStepInHand);
    Rub(run, 32, 1);
    EXPECT_EQ(run.State(32), kStepDone);
    EXPECT_EQ(run.scene->faceMask()->opacity(), 0);
    EXPECT_EQ(run.scene->dirtOverlay()->opacity(), 255);
    EXPECT_EQ(run.scene->handTool(32)->position(), kParked);
    run.gh.advance(0.6);
    EXPECT_FLOAT_EQ(run.scene->dirtOverlay()->position().x, -100);
}

TEST(FacialTreatment, TheBrushWorksAtItsTipNotAtTheFinger) {
    FacialRun run(false);
    ReachBrush(run);
    run.Take(31);
    run.gh.clearAudio();
    run.Move(kFaceTarget);  // the tip is 25 left and 100 above: off the face target
    run.Move(kFaceTarget + eng::Vec2{1, 0});
    EXPECT_EQ(run.scene->faceMask()->opacity(), 0);
    EXPECT_EQ(run.gh.playCount("CreamRubSnd.mp3"), 0);
    Rub(run, 31, 3);
    EXPECT_EQ(run.scene->faceMask()->opacity(), 6);
    EXPECT_EQ(run.gh.playCount("CreamRubSnd.mp3"), 1) << "the rub sound starts once";
}

TEST(FacialTreatment, TheShowerShowsADropEveryFiveMovesAndIsDoneForGoodAtTheTenth) {
    FacialRun run(false);
    ReachBrush(run);
    run.Deliver(31);
    run.RubUntilDone(31);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(32, 15));
    run.Deliver(32);
    run.RubUntilDone(32);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(33, 5));

    run.Take(33);
    Rub(run, 33, 12);
    auto shown = [&] {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += run.scene->waterDrop(i)->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(run.scene->waterDrop(1)->isVisible());
    EXPECT_TRUE(run.scene->waterDrop(2)->isVisible());
    run.Up();
    ASSERT_TRUE(run.WaitArmed(33, 2));
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(run.scene->showerMoves(), 12);
    EXPECT_EQ(run.scene->dropCount(), 2);

    run.gh.clearAudio();
    run.Take(33);
    EXPECT_EQ(run.gh.playCount("Common_ShowerSnd.mp3"), 1) << "the shower sound starts again";
    Rub(run, 33, 37);
    EXPECT_EQ(shown(), 9);
    EXPECT_EQ(run.State(33), kStepInHand);
    Rub(run, 33, 1);  // the 50th counted move brings the 10th drop
    EXPECT_EQ(shown(), 10);
    EXPECT_EQ(run.State(33), kStepDone);
    EXPECT_EQ(run.scene->dropCount(), 0);
    EXPECT_EQ(run.scene->showerMoves(), 0);
    // Moves and a lift after the completion change nothing: the shower is not taken again.
    Rub(run, 33, 5);
    run.Up();
    EXPECT_EQ(run.State(33), kStepDone);
    ASSERT_TRUE(run.WaitArmed(34, 2));
    EXPECT_EQ(run.State(33), kStepDone);
}

TEST(FacialTreatment, TheTowelDriesSeveralDropsInOneMoveAndOnlyShownOnes) {
    FacialRun run(false);
    ReachBrush(run);
    for (int step : {31, 32, 33}) {
        run.Deliver(step);
        run.RubUntilDone(step);
        run.Up();
        ASSERT_TRUE(run.gh.runUntil([&] { return run.State(step + 1) == kStepArmed; }, 15));
    }
    run.Take(34);
    run.gh.clearAudio();
    // Drops 1 (310, 582) and 10 (341, 583) lie under one touch between them, below drop 2.
    run.Move({325.5f, 595});
    EXPECT_FALSE(run.scene->waterDrop(1)->isVisible());
    EXPECT_FALSE(run.scene->waterDrop(10)->isVisible());
    EXPECT_EQ(run.scene->dropCount(), 2);
    EXPECT_EQ(run.gh.playCount("Common_TowelSnd.mp3"), 1);
    run.Move({325, 595});  // nothing left to wipe there
    EXPECT_EQ(run.scene->dropCount(), 2);

    // After a release the hint points at the first drop still shown, drop 2.
    run.Up();
    ASSERT_TRUE(run.WaitArmed(34, 2));
    eng::Node* hint = run.gh.findByTag(kHintTag, run.scene);
    ASSERT_NE(hint, nullptr);
    run.gh.advance(0.85);  // one slide of the hint: it rests at its end point
    const eng::Vec2 drop2 = run.CentreOf(*run.scene->waterDrop(2));
    EXPECT_NEAR(hint->position().x, drop2.x, 1);
    EXPECT_NEAR(hint->position().y, drop2.y, 12);

    run.Take(34);
    run.WipeDrops();
    EXPECT_EQ(run.State(34), kStepDone);
    EXPECT_EQ(run.scene->faceDust()->opacity(), 0);
    run.Up();

    // Nothing more can be taken; the cleaning page sinks and the celebration brings Next.
    for (int step : {31, 32, 33, 34}) {
        run.Take(step);
        run.Up();
        EXPECT_EQ(run.State(step), kStepDone);
    }
    ASSERT_TRUE(run.gh.runUntil([&] { return run.scene->nextButton()->position().x < 800; }, 5));
    EXPECT_LT(run.scene->trayTool(34)->position().y, -200);
}

}  // namespace
