/*
 * Checks how the pop-up scene covers a running activity and what each way out of it does to the
 * sound, the banners and the scene stack. The fixture opens a stub activity with a looping sound
 * and a timer, then pushes the pop-up over it. The tests drive the pop-up by timed taps or the
 * back key, then read the recorded audio and bridge calls, the stack depth and the two values the
 * activity leaves behind, its timer's firing time and its release flag.
 */
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/sprite.h"
#include "shell/AdPopup.h"
#include "shell/GameState.h"
#include "shell/SceneRequest.h"
#include "tests/shell/ShellTestScenes.h"
#include "tests/support/game/GameHost.h"

using gametest::GameHost;
using State = eng::RecordingAudio::State;

namespace {

// An activity stand-in with a looping sound and a pending 2 s timer, covered by the pop-up 0.5 s in.
class AdPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.launch();
        game.open([this] {
            auto scene = shelltest::StubScene("Activity");
            eng::Node* layer = scene->children().front();
            // Sits in the activity's layer, so the flag turns true when that layer's children are
            // destroyed. It tells a covered scene from a released one without touching a pointer
            // that may dangle.
            layer->addChild(std::make_unique<shelltest::Tracked>(&activityReleased));
            layer->runAction(
                eng::Sequence({eng::Delay(2), eng::Call([this] { timerFiredAt = game.now(); })}));
            return scene;
        });
        activity = game.layer();
        loop = game.audio().play("Steamer.mp3", true, 1);
        game.advance(0.5);
        // Drops the loop's own play call and the calls made at launch, so the first entry of
        // either record comes from the pop-up.
        game.clearAudio();
        game.clearBridgeCalls();
        // A true result means only that the request was accepted. The step applies it, so the
        // scene name and popupStart are read after the step.
        ASSERT_TRUE(PushSceneFrom(activity, &AdPopup::createScene));
        game.step();
        ASSERT_EQ(game.sceneName(), "AdPopup");
        popupStart = game.now();
    }
    // Advances to a moment counted from the pop-up's opening, whatever time has already passed:
    // at(0.9) called 0.1 s after the opening advances 0.8 s. Moments must rise within a test.
    void at(double seconds) { game.advance(popupStart + seconds - game.now()); }
    // Method names in call order, without their arguments.
    std::vector<std::string> bridge() {
        std::vector<std::string> out;
        for (const auto& c : game.bridgeCalls()) out.push_back(c.method);
        return out;
    }
    GameHost game;
    eng::Layer* activity = nullptr;
    bool activityReleased = false;
    double timerFiredAt = -1;
    int loop = 0;
    double popupStart = 0;
};

}  // namespace

TEST_F(AdPopupTest, OpeningPausesSoundAndSwapsTheBanners) {
    EXPECT_EQ(game.audio().calls().at(0).op, "pauseall");
    EXPECT_EQ(game.audio().state(loop), State::Paused);
    EXPECT_EQ(bridge(), (std::vector<std::string>{"hideBannerAd", "showRectBannerAd"}));
    EXPECT_EQ(game.stage().stackDepth(), 2u);
    // Squeezed but never fitted: the default anchor stays.
    EXPECT_FLOAT_EQ(game.layer()->scaleY(), 0.8f);
    EXPECT_EQ(game.layer()->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    // The activity had run 0.5 s, so 2 s more would bring its 2 s timer to 2.5 s and fire it if
    // the covered scene were still running.
    game.advance(2);
    EXPECT_EQ(game.bridgeCount("getBannerHeight"), 0);
    EXPECT_LT(timerFiredAt, 0) << "the covered scene stands still";
}

TEST_F(AdPopupTest, NoResumesTheActivityWhereItStopped) {
    at(1.0);
    game.tapL(664, 0);
    // Checked with no wait after the tap: the sound and banners come back before the pop-up has
    // left.
    EXPECT_EQ(game.audio().state(loop), State::Playing);
    EXPECT_EQ(game.playCount("UITap1.mp3"), 1);
    EXPECT_EQ(bridge(), (std::vector<std::string>{"hideBannerAd", "showRectBannerAd", "showBannerAd",
                                                  "hideRectBannerAd"}));
    EXPECT_EQ(game.sceneName(), "AdPopup") << "the bounce runs first";
    game.back();  // a late back key is ignored
    ASSERT_TRUE(game.runUntilScene("Activity", 0.6));
    const double resumedAt = game.now();
    game.advance(0.1);
    EXPECT_EQ(game.stage().stackDepth(), 1u);
    // The same layer pointer shows that the activity was uncovered, not built again.
    EXPECT_EQ(game.layer(), activity);
    // 0.5 s of the 2 s timer ran before the pop-up; the remaining 1.5 s run after it.
    ASSERT_TRUE(game.runUntil([&] { return timerFiredAt >= 0; }, 2));
    // The tolerance is two frames at 60 per second.
    EXPECT_NEAR(timerFiredAt - resumedAt, 1.5, 2.0 / 60);
    EXPECT_FALSE(activityReleased);
}

TEST_F(AdPopupTest, YesReplacesTheWholeStack) {
    at(1.0);
    game.tapL(104, 0);
    EXPECT_EQ(game.audio().state(loop), State::Stopped) << "paused sounds are dropped";
    std::vector<std::string> sounds;
    // Plays are listed by file and other calls by operation, so one list shows that the old sounds
    // stop before the tap sound and the music start.
    for (const auto& c : game.audio().calls()) sounds.push_back(c.op == "play" ? c.file : c.op);
    EXPECT_EQ(sounds, (std::vector<std::string>{"pauseall", "stopall", "UITap1.mp3", "BGMUSIC.mp3"}));
    EXPECT_TRUE(game.audio().calls().back().loop);
    EXPECT_EQ(game.bridgeCount("showBannerAd"), 1);
    EXPECT_EQ(game.bridgeCount("hideRectBannerAd"), 1);
    ASSERT_TRUE(game.runUntilScene("LevelScreen", 0.1));
    game.advance(0.6);
    EXPECT_EQ(game.stage().stackDepth(), 1u);
    EXPECT_TRUE(activityReleased);
    // Twice the 1.5 s the timer had left, so a timer that outlived its scene would have fired by
    // now.
    game.advance(3);
    EXPECT_LT(timerFiredAt, 0);
}

TEST_F(AdPopupTest, YesWithTheSoundOffRestartsTheMusicSilently) {
    // Changed while the pop-up is already open. The music is still started, but at volume 0, so
    // the play count stays 1.
    MUSIC = 0;
    game.tapL(104, 0);
    ASSERT_EQ(game.playCount("BGMUSIC.mp3"), 1);
    EXPECT_EQ(game.audio().calls().back().volume, 0.0f);
}

TEST_F(AdPopupTest, BackKeyPopsAtOnceWithoutSound) {
    at(0.3);
    game.back();
    // No step or wait comes between the key and this check, unlike No, which bounces first.
    EXPECT_EQ(game.sceneName(), "Activity");
    EXPECT_EQ(game.audio().state(loop), State::Playing);
    EXPECT_EQ(game.playCount("UITap1.mp3"), 0);
    EXPECT_EQ(game.bridgeCount("showBannerAd"), 1);
    EXPECT_EQ(game.bridgeCount("hideRectBannerAd"), 1);
    EXPECT_EQ(game.stage().stackDepth(), 1u);
}

TEST_F(AdPopupTest, MoreGamesIsLockedForOneSecondButYesStillWorks) {
    at(0.1);
    game.tapL(384, 0);
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 1);
    EXPECT_EQ(game.bridgeCount("FirebaseEvent"), 1);
    // 0.8 s after the accepted tap at 0.1, so still locked; the tap at 1.2 comes 1.1 s after it
    // and counts.
    at(0.9);
    game.tapL(384, 0);
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 1);
    at(1.2);
    game.tapL(384, 0);
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 2);
    game.advance(0.1);
    game.tapL(104, 0);  // within the new lock
    EXPECT_TRUE(game.runUntilScene("LevelScreen", 0.1));
}

TEST_F(AdPopupTest, ALeavingSceneCannotOpenAnother) {
    eng::Layer* popup = game.layer();
    game.tapL(104, 0);
    EXPECT_FALSE(PushSceneFrom(popup, &AdPopup::createScene)) << "its fade has started";
    EXPECT_FALSE(PushSceneFrom(activity, &AdPopup::createScene)) << "covered";
    // One step brings the level screen, so neither refused push took the place of the Yes request.
    game.step();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
}
