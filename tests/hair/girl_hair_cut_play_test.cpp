// The girl's hair cut played whole: from the loading screen of her fourth level through every step,
// with the hair pictures in their order, to the celebration and a Next that leads to the hair colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/hair/girl_hair_cut_support.h"

namespace {

using namespace haircuttest;

TEST(GirlHairCut, PlaysFromTheLoadingScreenToNextWithTheHairInOrder) {
    HairCutRun run(true);
    ASSERT_NE(run.hc, nullptr);
    std::vector<std::string> hair{run.Hair()};
    auto seen = [&] {
        if (hair.back() != run.Hair()) hair.push_back(run.Hair());
    };

    run.PlayUpToTheCut();
    for (int side = 1; side <= 2; ++side) {
        ASSERT_TRUE(run.WaitArmed(4));
        run.Trim();
        ASSERT_TRUE(run.WaitArmed(31, 1));
        run.Slide();
        seen();
    }
    for (int side = 1; side <= 2; ++side) {
        ASSERT_TRUE(run.WaitArmed(5));
        run.SecondComb(100);
        seen();
    }
    ASSERT_TRUE(run.WaitArmed(6));
    run.Scissors(100);
    seen();
    for (int i = 0; i < 4; ++i) run.OneBlob();
    seen();
    ASSERT_TRUE(run.WaitArmed(33));
    for (int i = 1; i <= 4; ++i) run.Rub(i, 32);
    EXPECT_EQ(run.State(33), kStepDone);
    for (int n : {1, 2, 3, 4, 31, 5, 6, 7, 32, 33}) EXPECT_EQ(run.State(n), kStepDone) << n;
    const std::vector<std::string> expected{
        "Cmn_GirlHair0.png",   "GHairCut_Hstep2.png", "GHairCut_Hstep3.png", "GHairCut_Hstep4.png",
        "GHairCut_Hstep5.png", "GHairCut_Hstep6.png", "GHairCut_Hstep7.png"};
    EXPECT_EQ(hair, expected);
    EXPECT_EQ(run.OverlayOpacity(), 0);

    // The gel tube sinks after 1 s; the Next button comes 2 s after the rub and slides in 0.3 s.
    Sprite* next = run.hc->nextButton();
    run.gh.advance(1.95);
    EXPECT_EQ(next->position().x, 100000);
    EXPECT_EQ(run.Tray(7).y, 205 - 500);
    ASSERT_TRUE(run.gh.runUntil([&] { return next->position().x < 701; }, 0.5));
    EXPECT_EQ(run.gh.playCount("Level Complete particle.mp3"), 1);
    run.gh.advance(0.3);
    run.Tap(next->position());
    EXPECT_EQ(LEVEL, 5);
    ASSERT_TRUE(run.gh.runUntilScene("LoadingScreen", 1.1));
    const char* after = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(after, "GirlHairColor");
    if (FindSceneFactory(after)) {
        EXPECT_TRUE(run.gh.runUntilScene(after, 6));
    }
}

}  // namespace
