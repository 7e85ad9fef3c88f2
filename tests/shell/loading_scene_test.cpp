/*
 * Runs the loading screen in a headless game host on simulated time and checks its pictures, its
 * timers and the scene it opens after five seconds. A plain launch() leads to the main screen with
 * no ad call, while launchAt() sets a character and a level, which choose the next scene and bring
 * the ad call just before the change. When no scene can be opened, the screen stays with its bar
 * full. The times are tight, so the checks step to just before and just after the moment a thing
 * is due.
 */
#include <gtest/gtest.h>

#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "tests/shell/ShellTestScenes.h"
#include "tests/support/game/GameHost.h"

using gametest::GameHost;

namespace {

// The tests index the result from left to right, so they rely on the dots being found in that
// order.
std::vector<eng::Node*> dots(GameHost& game) {
    return game.findAllByPicture("LoadingDot.png");
}

}  // namespace

TEST(LoadingScreen, AtLaunch) {
    GameHost game;
    game.launch();
    EXPECT_NE(game.findByPicture("LoadingText.png"), nullptr);
    EXPECT_EQ(game.findByPicture("AdLoadingText.png"), nullptr);
    auto d = dots(game);
    ASSERT_EQ(d.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The dots stand 25 apart: x is 510, 535 and 560.
        EXPECT_EQ(d[i]->position(), eng::Vec2(510.0f + 25 * i, -20));
        EXPECT_FALSE(d[i]->isVisible());
    }
    // The layer is scaled to 0.8 in height and raised by 100, so y -20 lands at 100 + 0.8 * -20 =
    // 84.
    EXPECT_NEAR(game.designOf({510, -20}).y, 84, 0.01) << "below the layer, on screen through the squeeze";

    // Stops 5 ms short of the change, when a call made ahead of it would already have been
    // recorded.
    game.advance(4.995);
    EXPECT_EQ(game.bridgeCount("showInterstitialAd"), 0);
    EXPECT_EQ(game.sceneName(), "LoadingScreen");
    ASSERT_TRUE(game.runUntilScene("MainScreen", 0.1));
    // The change may show up to one 60 Hz frame late; the 1e-6 absorbs rounding.
    EXPECT_NEAR(game.now(), 5.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(game.bridgeCount("showInterstitialAd"), 0);
}

TEST(LoadingScreen, BetweenLevels) {
    GameHost game;
    shelltest::RegisterStubActivities();
    // Character 2 at level 4 leads to GirlHairCut, as in the level table below.
    game.launchAt(2, 4);
    EXPECT_NE(game.findByPicture("AdLoadingText.png"), nullptr);
    EXPECT_EQ(dots(game).at(0)->position().x, 575);
    EXPECT_EQ(dots(game).at(2)->position().x, 625);

    // The two advances bracket the ad call: none by 4.98 s, one by 4.995 s. The call carries its
    // own time, 4.99 s, which is 10 ms ahead of the scene change.
    game.advance(4.98);
    EXPECT_EQ(game.bridgeCount("showInterstitialAd"), 0);
    game.advance(0.015);
    ASSERT_EQ(game.bridgeCount("showInterstitialAd"), 1);
    EXPECT_NEAR(game.bridgeCalls().back().time, 4.99, 1e-6);
    EXPECT_EQ(game.sceneName(), "LoadingScreen");
    ASSERT_TRUE(game.runUntilScene("GirlHairCut", 0.1));
    EXPECT_NEAR(game.now(), 5.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(game.bridgeCount("showInterstitialAd"), 1);
}

TEST(LoadingScreen, DotsCycleAndTheBarFillsInFiveSeconds) {
    GameHost game;
    game.launch();
    auto d = dots(game);
    // Counts the visible dots, whichever they are; the node pointers are fetched once and hold
    // while this scene stays.
    auto visible = [&] { return int(d[0]->isVisible()) + d[1]->isVisible() + d[2]->isVisible(); };
    // The samples fall at 0.51, 0.81, 1.11 and 1.41 s, each 10 ms past a step, so that rounding
    // cannot put them on the wrong side.
    game.advance(0.51);
    EXPECT_EQ(visible(), 1);
    game.advance(0.3);
    EXPECT_EQ(visible(), 2);
    game.advance(0.3);
    EXPECT_EQ(visible(), 3);
    game.advance(0.3);
    EXPECT_EQ(visible(), 0) << "one cycle takes 1.4 s";
    auto* bar = dynamic_cast<eng::ProgressBar*>(game.findByPicture("LoadingFrnt.png"));
    ASSERT_NE(bar, nullptr);
    // 1.41 s of 5 s is 28.2 percent, and the half point of tolerance equals 25 ms of filling.
    EXPECT_NEAR(bar->percentage(), 100 * 1.41 / 5, 0.5);
    EXPECT_GE(game.stage().purgeCount(), 0);
    int purges = game.stage().purgeCount();
    // Brings the clock to 2.00 s, just past the purge due at 1.99 s. Comparing with the earlier
    // count keeps purges made before out of the result.
    game.advance(1.99 - 1.41 + 0.01);
    EXPECT_EQ(game.stage().purgeCount(), purges + 1);
}

TEST(LoadingScreen, SkeletonPlaysItsIntroOnceThenLoops) {
    GameHost game;
    game.launch();
    eng::Skeleton* skeleton = nullptr;
    for (eng::Node* n : game.layer()->children())
        if (auto* s = dynamic_cast<eng::Skeleton*>(n)) skeleton = s;
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton->current(1), nullptr);
    EXPECT_EQ(skeleton->current(1)->animation, "S_1");
    EXPECT_FALSE(skeleton->current(1)->loop);
    // The intro plays once on track 1 and the loop waits behind it on the same track.
    auto queue = skeleton->queued(1);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].animation, "S_2");
    EXPECT_TRUE(queue[0].loop);
}

TEST(LoadingScreen, LevelTable) {
    struct Row {
        int charNo, level;
        const char* scene;  // null: the loading screen stays
    };
    const Row rows[] = {
        {1, 0, "MainScreen"},    {2, 0, "MainScreen"},  {1, 1, "BoyFacial"},    {1, 2, "BoyFaceSpa"},
        {1, 3, "BoyBeardStyle"}, {1, 4, "BoyHairSpa"},  {1, 5, "BoyHairStyle"}, {1, 6, "BoyHairColor"},
        {1, 7, "DressupView"},   {1, 8, nullptr},       {1, 9, nullptr},        {2, 1, "GirlFacial"},
        {2, 2, "GirlFaceSpa"},   {2, 3, "GirlHairSpa"}, {2, 4, "GirlHairCut"},  {2, 5, "GirlHairColor"},
        {2, 6, "GirlHairStyle"}, {2, 7, "MakeUp"},      {2, 8, "DressupView"},  {2, 9, nullptr},
        {3, 8, "DressupView"},  // any character but the boy is the girl
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "CHARNO " << row.charNo << " LEVEL " << row.level);
        // A new host for each row starts the clock at zero again, so 5.2 s is enough to pass the
        // change.
        GameHost game;
        shelltest::RegisterStubActivities();
        game.launchAt(row.charNo, row.level);
        game.advance(5.2);
        EXPECT_EQ(game.sceneName(), row.scene ? row.scene : "LoadingScreen");
        // With no scene for the level the bar still runs to 100, and the stack keeps its single
        // scene.
        if (!row.scene) {
            auto* bar = dynamic_cast<eng::ProgressBar*>(game.findByPicture("LoadingFrnt.png"));
            EXPECT_EQ(bar->percentage(), 100);
            EXPECT_EQ(game.stage().stackDepth(), 1u);
        }
    }
}

TEST(LoadingScreen, ASceneNotBuiltOpensNothing) {
    GameHost game;
    // Level 5 of character 1 maps to this name, so the level is valid and only the factory behind
    // it is empty.
    RegisterSceneFactory("BoyHairStyle", nullptr);
    game.launchAt(1, 5);
    game.advance(5.5);
    EXPECT_EQ(game.sceneName(), "LoadingScreen");
}

TEST(LoadingScreen, TouchesAndBackKeyDoNothing) {
    GameHost game;
    game.launch();
    game.advance(1);
    game.tapL(384, 150);
    game.back();
    game.dragL(100, 100, 600, 600, 0.5, 10);
    game.upL(600, 600);
    EXPECT_EQ(game.sceneName(), "LoadingScreen");
    EXPECT_FALSE(game.stage().endRequested());
    // One second has gone before the touches, so four more reach the usual change and show that
    // the input did not disturb the timer.
    EXPECT_TRUE(game.runUntilScene("MainScreen", 4));
}
