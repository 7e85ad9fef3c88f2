/*
 * Starts the whole application on different screens and checks what start-up leaves behind: the
 * size globals, the design resolution, the squeeze of the layer, the first music and the loading
 * screen. Further tests follow the shell through background and foreground, its destruction and a
 * second start in the same process. Most use GameHost; the last two also build an AppShell on a
 * plain TestHost, to control its lifetime or the globals it finds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/jni_support.h"
#include "shell/AppShell.h"
#include "shell/GameState.h"
#include "tests/support/game/GameHost.h"
#include "tests/support/test_host.h"

using gametest::GameHost;

TEST(StartUp, PortraitPhone) {
    GameHost game;
    game.launch();
    EXPECT_EQ(game.platform().renderViewName, "Fernwick");
    EXPECT_EQ(WinSize, eng::Size(1080, 1920));
    EXPECT_EQ(ResolutionSize, WinSize);
    EXPECT_EQ(Device_Resosultion_Height, 1920);
    EXPECT_TRUE(game.stage().hasDesignResolution());
    EXPECT_EQ(game.stage().visibleSize(), eng::Size(768, 1024));
    EXPECT_TRUE(iPhone5);
    EXPECT_EQ(BtnPosI5, 120);
    EXPECT_EQ(ToolPosI5, 120);
    ASSERT_FALSE(game.audio().calls().empty());
    // The first audio call of the run must be the music, looping and at full volume.
    const auto& music = game.audio().calls().front();
    EXPECT_EQ(music.op, "play");
    EXPECT_EQ(music.file, "BGMUSIC.mp3");
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.volume, 1.0f);
    EXPECT_EQ(game.sceneName(), "LoadingScreen");
    EXPECT_EQ(game.stage().stackDepth(), 1u);

    const auto& attrs = game.app().contextAttributes();
    // Only the sum is checked: 32 bits over the four colour channels.
    EXPECT_EQ(attrs.red + attrs.green + attrs.blue + attrs.alpha, 32);
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
    EXPECT_EQ(attrs.multisamples, 0);
}

TEST(StartUp, ScreenShapes) {
    struct Case {
        eng::Size screen;
        int code;
        bool design;
        eng::Size visible;
        bool phone;
        float scaleX, scaleY;
    };
    // Portrait gets a design size of 768 by 1024 and landscape the reverse. The square screen gets
    // none, so its visible size stays at its own 1000 by 1000, yet it is squeezed in height like a
    // portrait one.
    const Case cases[] = {
        {{1080, 1920}, 4, true, {768, 1024}, true, 1, 0.8f},
        {{1920, 1080}, 3, true, {1024, 768}, true, 0.8f, 1},  // the squeeze takes the longer side
        {{1000, 1000}, 3, false, {1000, 1000}, true, 1, 0.8f},
        {{1080, 1920}, 2, true, {768, 1024}, false, 1, 1},  // no squeeze off the Android code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " code " << c.code);
        GameHost game({c.screen, c.code, 1});
        game.launch();
        EXPECT_EQ(game.stage().hasDesignResolution(), c.design);
        EXPECT_EQ(game.stage().visibleSize(), c.visible);
        EXPECT_EQ(iPhone5, c.phone);
        // The button offset goes with the phone flag: 120 with it, 0 without.
        EXPECT_EQ(BtnPosI5, c.phone ? 120 : 0);
        ASSERT_NE(game.layer(), nullptr);
        EXPECT_FLOAT_EQ(game.layer()->scaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(game.layer()->scaleY(), c.scaleY);
        // The loading screen takes five seconds, so six leave room for the change.
        EXPECT_TRUE(game.runUntilScene("MainScreen", 6)) << "the game still starts";
    }
}

TEST(StartUp, BannerFitHoldsWhileTheBannerHeightIsZero) {
    GameHost game;
    game.launch();
    ASSERT_TRUE(game.runUntilScene("MainScreen", 6));
    for (int second = 0; second < 4; ++second) {
        // The layer is fetched anew on each pass and must show the same fit each second.
        eng::Layer* layer = game.layer();
        EXPECT_FLOAT_EQ(layer->scaleY(), 0.8f);
        EXPECT_EQ(layer->anchorPoint(), eng::Vec2(0.5f, 0));
        // With the anchor at the bottom, a layer point y lands at 100 + 0.8 * y, so 1070 gives
        // 956.
        EXPECT_EQ(layer->position().y, 100);
        game.advance(1);
    }
    // The top row at y 950 + 120 lands at 956 of the screen's design space.
    EXPECT_NEAR(game.designOf({384, 1070}).y, 956, 0.01);
    // The height is asked for again and again, at least four times by now, and the fit must
    // survive each answer.
    EXPECT_GE(game.bridgeCount("getBannerHeight"), 4);
}

TEST(StartUp, LandscapeIsNeverFitted) {
    GameHost game({{1920, 1080}, 3, 1});
    game.launch();
    game.advance(2);
    // Landscape is squeezed in width instead, so height, anchor and vertical position keep their
    // plain values.
    EXPECT_EQ(game.layer()->scaleY(), 1);
    EXPECT_EQ(game.layer()->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(game.layer()->position().y, 0);
}

TEST(StartUp, BackgroundStopsTheLoopAndPausesSound) {
    GameHost game;
    game.launch();
    game.advance(1);
    game.host().background();
    EXPECT_FALSE(game.stage().loopRunning());
    // The last recorded call is the one that counts, so nothing may sound after the pause.
    EXPECT_EQ(game.audio().calls().back().op, "pauseall");
    game.host().foreground();
    EXPECT_TRUE(game.stage().loopRunning());
    EXPECT_EQ(game.audio().calls().back().op, "resumeall");
    EXPECT_EQ(LEVEL, 0) << "the state is untouched";
}

TEST(StartUp, EndingTheShellEndsTheAudioEngine) {
    testkit::TestHost host;
    {
        ResetGameState();
        // The shell lives in an inner block, so it is destroyed before the host, whose audio log
        // can then still be read.
        AppShell app;
        host.launch(app);
        host.advance(0.5);
    }
    EXPECT_EQ(host.audio().calls().back().op, "end");
}

TEST(StartUp, ASecondStartInTheSameProcessOpensTheMainScreen) {
    {
        // The first game is gone before the globals are changed, so the second start finds exactly
        // these values.
        GameHost first;
        first.launch();
    }
    // The run before left a level behind; every other global keeps its value.
    LEVEL = 5;
    CHARNO = 2;
    VIDITEMLOCK[100] = 1;
    testkit::TestHost host;
    // No reset is made before this start; the shell itself has to drop the old level.
    AppShell app;
    host.launch(app);
    // This picture, and not the ad one, shows that the level counts as 0 again.
    ASSERT_NE(host.findByPicture("LoadingText.png"), nullptr);
    EXPECT_EQ(host.findByPicture("AdLoadingText.png"), nullptr);
    std::vector<std::string> calls;
    eng::setStaticCallObserver([&](const std::string& m, const std::string&) { calls.push_back(m); });
    EXPECT_TRUE(host.runUntil([&] { return host.scene()->name() == "MainScreen"; }, 6));
    // The observer refers to the local list, so it is removed before that list goes out of scope.
    eng::setStaticCallObserver(nullptr);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "showInterstitialAd"), 0);
    EXPECT_EQ(CHARNO, 2);
    EXPECT_EQ(VIDITEMLOCK[100], 1);
    // The globals outlive the test, so they are put back for the ones that follow.
    ResetGameState();
}
