/*
 * Opens the main screen without the loading screen before it and checks its entrance animation,
 * its buttons, the back key and the skeleton's random animations. Each test calls open() first and
 * then at(), which counts seconds from the scene's start, so the times given are those of the
 * scene and not of the host. Taps are aimed at fixed layer points, and their effect is read from
 * the recorded sounds, the bridge calls and the MUSIC global.
 */
#include <gtest/gtest.h>

#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GameState.h"
#include "shell/MainScreen.h"
#include "tests/support/game/GameHost.h"

using gametest::GameHost;

namespace {

// The main screen opened on its own, at once, with its clock starting now.
class MainScreenTest : public ::testing::Test {
  protected:
    void open() {
        game.open(&MainScreen::createScene);
        start = game.now();  // the scene enters as the frame that applies the request ends
        // Clearing both logs here lets the tests count from zero, without what was recorded while
        // the scene opened.
        game.clearAudio();
        game.clearBridgeCalls();
    }
    // Advances to `seconds` after the scene started.
    void at(double seconds) { game.advance(start + seconds - game.now()); }
    // Looks up by the picture shown now, so after a button swaps its picture the old name gives
    // null. The sound tests use this to tell on from off.
    eng::Sprite* picture(const char* file) { return dynamic_cast<eng::Sprite*>(game.findByPicture(file)); }
    GameHost game;
    double start = 0;
};

}  // namespace

TEST_F(MainScreenTest, ButtonsSlideInAndThePlayButtonGrowsLast) {
    open();
    at(1.3);
    EXPECT_NEAR(picture("MS_SoundOn.png")->position().x, 245, 0.01);
    EXPECT_NEAR(picture("MS_MoreGame.png")->position().x, 85, 0.01);
    // At 1.3 s the other buttons have arrived while this one is still growing; by 1.7 s it is at
    // full size.
    EXPECT_GT(picture("MS_play.png")->scale(), 0);
    EXPECT_LT(picture("MS_play.png")->scale(), 1);
    at(1.7);
    EXPECT_NEAR(picture("MS_play.png")->scale(), 1, 1e-3);
    // The cap front is over everything else.
    EXPECT_EQ(game.layer()->children().back(), picture("MS_CapFrnt.png"));
    EXPECT_EQ(picture("BlackBg.png")->opacity(), 100);
}

TEST_F(MainScreenTest, PlayIsIgnoredUntilTheButtonHasGrown) {
    open();
    at(1.0);
    game.tapL(165, 350);
    EXPECT_EQ(game.playCount("UITap1.mp3"), 0);
    at(2.0);
    EXPECT_EQ(game.sceneName(), "MainScreen");
    game.tapL(165, 350);
    EXPECT_EQ(game.playCount("UITap1.mp3"), 1);
    // The point is the sound button's, and MUSIC staying at 1 shows that the play tap has locked
    // it too.
    game.tapL(245, 500);  // busy: the sound button no longer answers
    EXPECT_EQ(MUSIC, 1.0f);
    EXPECT_EQ(game.sceneName(), "MainScreen") << "the bounce runs first";
    EXPECT_TRUE(game.runUntilScene("LevelScreen", 0.5));
}

TEST_F(MainScreenTest, SoundSwitchHasAHalfSecondLock) {
    open();
    at(1.5);
    int music = game.audio().play("FSpa_Loop.mp3", true, 1);  // any sound playing at the time
    game.tapL(245, 500);
    EXPECT_EQ(MUSIC, 0.0f);
    EXPECT_EQ(picture("MS_SoundOff.png") != nullptr, true);
    EXPECT_EQ(game.audio().state(music), eng::RecordingAudio::State::Stopped);
    // Switching off stops each sound in the log, also those the button did not start.
    for (const auto& [id, sound] : game.audio().sounds())
        EXPECT_EQ(sound.state, eng::RecordingAudio::State::Stopped) << sound.file << " " << id;

    game.advance(0.2);
    game.tapL(245, 500);  // inside the lock
    EXPECT_EQ(MUSIC, 0.0f);

    // 0.7 s after the first tap, so the half-second lock has run out.
    at(2.2);
    // Leaves only the next tap's calls in the log, so that they can be checked by index. The tap
    // sound comes first, while MUSIC is still 0, and the music follows at the new volume.
    game.clearAudio();
    game.tapL(245, 500);
    EXPECT_EQ(MUSIC, 1.0f);
    EXPECT_NE(picture("MS_SoundOn.png"), nullptr);
    const auto& calls = game.audio().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].file, "UITap1.mp3");
    EXPECT_EQ(calls[0].volume, 0.0f) << "the tap plays at the volume before the switch";
    EXPECT_EQ(calls[1].file, "BGMUSIC.mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[1].volume, 1.0f);
}

TEST_F(MainScreenTest, WithTheSoundOffTheTitlePlaysSilently) {
    // Must come before open(), since the scene picks the button's picture from it.
    MUSIC = 0;
    open();
    EXPECT_NE(picture("MS_SoundOff.png"), nullptr);
    at(0.6);
    // The sound is still started with the switch off; only its volume is 0.
    ASSERT_EQ(game.playCount("TitleVac.mp3"), 1);
    EXPECT_EQ(game.audio().calls().back().volume, 0.0f);
}

TEST_F(MainScreenTest, MoreGamesCallsTheBridgeOncePerLock) {
    open();
    at(1.5);
    game.tapL(85, 500);
    game.advance(0.2);
    game.tapL(85, 500);
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 1);
    EXPECT_EQ(game.bridgeCount("FirebaseEvent"), 1);
    at(2.2);
    game.tapL(85, 500);
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 2);
}

TEST_F(MainScreenTest, BackKeyEndsTheApplication) {
    open();
    // A key other than back must not end the application.
    game.key(7);
    EXPECT_FALSE(game.stage().endRequested());
    game.back();
    EXPECT_TRUE(game.stage().endRequested());
}

TEST_F(MainScreenTest, TheSkeletonPicksANewAnimationEvery3Point5Seconds) {
    open();
    // The two scripted draws are used in order, 3 for the first pick and 2 for the one 3.5 s
    // later, at 3.05 + 3.5 = 6.55 s.
    game.stage().random().script({3, 2});
    at(3.05);
    eng::Skeleton* s = nullptr;
    for (eng::Node* n : game.layer()->children())
        if (auto* k = dynamic_cast<eng::Skeleton*>(n)) s = k;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->current(1)->animation, "Random_3");
    at(6.55);
    EXPECT_EQ(s->current(1)->animation, "Random_2");
}
