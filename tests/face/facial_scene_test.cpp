// The facial scene around the mixing: the start, the table bowl and the pop-up opening, one armed step
// at a time, the girl's hair cap and her honey burst.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"
#include "tests/face/facial_support.h"

namespace {

using facialtest::FacialRun;

int ArmedCount(const FacialRun& run) {
    int n = 0;
    for (int i = 1; i <= run.scene->StepStateCount(); ++i) n += run.State(i) == kStepArmed ? 1 : 0;
    return n;
}

// Completion bursts so far: their particle effects stay in the layer.
int Bursts(const FacialRun& run) {
    int n = 0;
    for (eng::Node* child : run.scene->children()) {
        auto* fx = dynamic_cast<eng::ParticleEffect*>(child);
        if (fx && fx->file().rfind("EventParticle", 0) == 0) ++n;
    }
    return n;
}

TEST(FacialScene, NothingIsArmedDuringTheFirstSecond) {
    for (bool girl : {false, true}) {
        FacialRun run(girl);
        SCOPED_TRACE(girl ? "girl" : "boy");
        run.TapNode(*run.scene->tableBowl());
        run.TapNode(*run.scene->trayTool(girl ? 15 : 3));
        EXPECT_EQ(ArmedCount(run), 0);
        EXPECT_EQ(run.State(1), kStepLocked);
        run.gh.advance(0.9);
        EXPECT_EQ(ArmedCount(run), 0);
        run.gh.advance(0.1);
        EXPECT_EQ(run.State(girl ? 15 : 1), kStepArmed);
        EXPECT_EQ(ArmedCount(run), 1);
    }
}

TEST(FacialScene, TheTableBowlOpensThePopupAndTheRecipeIsArmedWhenItHasGrown) {
    FacialRun run(false);
    ASSERT_TRUE(run.WaitArmed(1));
    run.gh.clearAudio();
    run.TapNode(*run.scene->tableBowl());
    EXPECT_EQ(run.State(1), kStepDone);
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 1);
    // A second tap on the bowl and taps on the growing boxes do nothing.
    run.TapNode(*run.scene->tableBowl());
    run.gh.advance(0.6);
    run.TapNode(*run.scene->popupBox(1));
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 1);
    EXPECT_EQ(run.scene->recipe(), 0);
    EXPECT_EQ(run.gh.playCount("ZoomIn.mp3"), 1);
    // Grown at 0.8 s after the tap, armed 0.1 s later.
    run.gh.runUntil([&] { return run.State(2) == kStepArmed; }, 2);
    EXPECT_FLOAT_EQ(run.scene->popupFrame()->scale(), 1);
    run.TapNode(*run.scene->popupBox(3));
    EXPECT_EQ(run.scene->recipe(), 3);
    EXPECT_EQ(run.State(2), kStepDone);
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 1) << "a recipe pick sounds only its burst";

    // The boxes go, the side tray brings the empty bowl in, and the bowl step is armed.
    ASSERT_TRUE(run.WaitArmed(3, 2));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(run.scene->popupBox(i)->isVisible());
    EXPECT_EQ(run.scene->sideTray()->position(), eng::Vec2(598, -20));
    EXPECT_EQ(run.scene->trayTool(3)->position(), eng::Vec2(615, 40));
}

TEST(FacialScene, OnlyTheArmedStepsToolCanBeTaken) {
    FacialRun run(false);
    run.OpenPopupAndPick(1);
    ASSERT_TRUE(run.WaitArmed(3));
    // The tomato bowl and the spoon are on their way in; touching them does nothing.
    run.gh.advance(1.6);
    ASSERT_EQ(run.State(3), kStepArmed);
    for (int later : {9, 10}) {
        run.Take(later);
        run.Up();
        EXPECT_EQ(run.State(later), kStepLocked) << "step " << later;
    }
    EXPECT_EQ(run.State(3), kStepArmed);
    run.Deliver(3);
    run.Up();
    EXPECT_EQ(run.State(3), kStepDone);
    ASSERT_TRUE(run.WaitArmed(9, 3));
    EXPECT_EQ(ArmedCount(run), 1);
}

TEST(FacialScene, TheGirlsCapGoesOnBeforeTheTableBowlComesUp) {
    FacialRun run(true);
    ASSERT_TRUE(run.WaitArmed(15));
    eng::Sprite* hair = run.scene->character().hair;
    eng::Sprite* backHair = run.scene->character().backHair;
    EXPECT_TRUE(hair->isVisible());
    EXPECT_FALSE(backHair->isVisible());
    EXPECT_FALSE(run.scene->hairCap()->isVisible());
    // Her table bowl waits below the screen: a tap where the boy's stands does nothing.
    run.Down({384, 230});
    run.Up();
    EXPECT_EQ(run.State(1), kStepLocked);

    run.Deliver(15);
    EXPECT_EQ(run.State(15), kStepDone);
    run.Up();
    run.gh.advance(0.35);
    EXPECT_TRUE(run.scene->hairCap()->isVisible());
    EXPECT_FALSE(hair->isVisible());
    EXPECT_FALSE(backHair->isVisible());
    EXPECT_EQ(run.scene->handTool(15)->position(), kParked);
    EXPECT_FALSE(run.scene->trayTool(15)->isVisible()) << "the cap tray tool stays hidden";

    // The table page rises 500 in 0.5 s after 0.5 s; step 1 is armed 0.2 s after.
    EXPECT_EQ(run.State(1), kStepLocked);
    run.gh.advance(1.0);
    EXPECT_EQ(run.scene->tableBowl()->position(), eng::Vec2(384, 230));
    EXPECT_EQ(run.State(1), kStepLocked);
    run.gh.advance(0.25);
    EXPECT_EQ(run.State(1), kStepArmed);
    run.OpenPopupAndPick(4);
    run.MixRecipe(4);
    run.Treat();
    EXPECT_FALSE(hair->isVisible());
    EXPECT_FALSE(backHair->isVisible());
    EXPECT_TRUE(run.scene->hairCap()->isVisible());
}

// The girl's honey spoonful bursts as it lands; the honey's completion bursts for nobody.
TEST(FacialScene, OnlyTheGirlsHoneySpoonfulBursts) {
    for (bool girl : {false, true}) {
        SCOPED_TRACE(girl ? "girl" : "boy");
        FacialRun run(girl);
        if (girl) run.PutCapOn();
        run.OpenPopupAndPick(4);
        run.Deliver(3);
        run.Up();
        for (int step : {4, 11}) {
            run.Deliver(step);
            run.Up();
        }
        ASSERT_TRUE(run.WaitArmed(facial::kHoney));
        const int before = Bursts(run);
        run.Deliver(facial::kHoney);
        run.Up();
        ASSERT_TRUE(run.WaitArmed(facial::kRoseWater, 10));
        EXPECT_EQ(Bursts(run) - before, girl ? 1 : 0);
    }
}

}  // namespace
