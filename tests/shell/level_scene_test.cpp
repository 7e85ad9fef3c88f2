/*
 * Drives the level screen through its two views, the character choice (LSCENENO 1) and the board
 * of pages (LSCENENO 2), and checks the globals, sounds, bridge calls and next scene that taps and
 * back keys leave behind. A test calls open(), which sets the globals the view depends on,
 * launches the game and notes the start time, and then waits with at(), since the screen ignores
 * most input in its first half second. Stub activities take the place of the real ones, so a board
 * pick can be followed to a scene by name.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/page_view.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "tests/shell/ShellTestScenes.h"
#include "tests/support/game/GameHost.h"

using gametest::GameHost;

namespace {

class LevelScreenTest : public ::testing::Test {
  protected:
    // The globals are set before the scene is created, because they decide which view it builds. A
    // test may call this repeatedly; each call launches again and starts with empty records, so
    // counts begin at 0.
    void open(int lsceneno, int charNo = 1, int scrollId = 0) {
        LSCENENO = lsceneno;
        CHARNO = charNo;
        SCROLLID = scrollId;
        game.launch();
        shelltest::RegisterStubActivities();
        game.open(&LevelScreen::createScene);
        start = game.now();  // the scene enters as the frame that applies the request ends
        game.clearAudio();
        game.clearBridgeCalls();
    }
    // Advances to a moment counted from the last open(), so it must not be used before open() or
    // for a time already past.
    void at(double seconds) { game.advance(start + seconds - game.now()); }
    // Null on the character choice, which has no page view.
    eng::PageView* pageView() {
        return dynamic_cast<eng::PageView*>(
            game.find([](eng::Node& n) { return dynamic_cast<eng::PageView*>(&n); }));
    }
    // Pages count from 1 and are matched by tag. The type is checked too, so another node with the
    // same tag is not taken for the button.
    eng::Button* pageButton(int page) {
        return dynamic_cast<eng::Button*>(
            game.find([page](eng::Node& n) { return dynamic_cast<eng::Button*>(&n) && n.tag() == page; }));
    }
    // Counts particle effects that are direct children of the layer; deeper ones are not seen.
    int bursts() {
        int n = 0;
        for (eng::Node* c : game.layer()->children()) n += dynamic_cast<eng::ParticleEffect*>(c) != nullptr;
        return n;
    }
    GameHost game;
    double start = 0;
};

}  // namespace

TEST_F(LevelScreenTest, SetUpResetsTheHairSpaState) {
    // Left over from an earlier hair spa visit, so the checks below prove that opening the screen
    // resets them.
    IsHairWash = true;
    CSCENENO = 2;
    open(1);
    EXPECT_FALSE(IsHairWash);
    EXPECT_EQ(CSCENENO, 1);
    EXPECT_NE(game.findByPicture("LS_Bg1.png"), nullptr);
    EXPECT_NE(game.findByPicture("LS_SelectTag1.png"), nullptr);
    EXPECT_EQ(game.findByPicture("UI_Home.png")->position(), eng::Vec2(70, 1070));
}

TEST_F(LevelScreenTest, TheFirstHalfSecondIsBusy) {
    open(1);
    at(0.3);
    game.tapL(700, 1070);  // more-games
    game.tapL(70, 1070);   // home
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 0);
    EXPECT_EQ(game.playCount("UITap1.mp3"), 0);
    at(0.6);
    game.tapL(700, 1070);
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 1);
    game.advance(0.1);
    game.tapL(700, 1070);  // locked
    EXPECT_EQ(game.bridgeCount("showMoreGames"), 1);
    game.tapL(70, 1070);
    // One for the accepted more-games tap and one for home: neither the early taps nor the locked
    // one made a sound.
    EXPECT_EQ(game.playCount("UITap1.mp3"), 2);
    EXPECT_TRUE(game.runUntilScene("MainScreen", 0.6)) << "home on the character choice leads to the title";
}

TEST_F(LevelScreenTest, CharacterChoice) {
    struct Case {
        eng::Vec2 tap;
        int charNo;
    };
    // The third tap is at y 384, halfway between the pop-ups at 634 and 134.
    for (Case c : {Case{{384, 634}, 1}, Case{{384, 134}, 2}, Case{{384, 384}, 0}}) {
        SCOPED_TRACE(c.charNo);
        // 7 is neither character, so any pick would show as a change of CHARNO.
        open(1, 7);
        at(0.9);  // both pop-ups have slid in
        game.tapL(c.tap.x, c.tap.y);
        if (c.charNo == 0) {
            EXPECT_EQ(CHARNO, 7) << "between the pop-ups nothing is picked";
            EXPECT_EQ(bursts(), 0);
            continue;
        }
        EXPECT_EQ(CHARNO, c.charNo);
        EXPECT_EQ(LSCENENO, 2);
        EXPECT_EQ(bursts(), 1);
        EXPECT_EQ(game.playCount("UITap1.mp3"), 0) << "the burst's sound takes the tap's place";
        // The board is a new scene with the same name, so its background is what tells that the
        // change has happened.
        ASSERT_TRUE(game.runUntil([&] { return game.findByPicture("LS_Bg2.png") != nullptr; }, 0.6));
        EXPECT_EQ(game.sceneName(), "LevelScreen");
        EXPECT_NE(pageView(), nullptr);
    }
}

TEST_F(LevelScreenTest, BoardCaptionsFollowTheCharacter) {
    for (int charNo : {1, 2}) {
        open(2, charNo);
        EXPECT_NE(game.findByPicture("UI_Back.png"), nullptr);
        // One row per character and one column per page: character 2 on page 2 reads
        // captions[1][1], which is 3, so LS_LVBoardTxt3.png is expected.
        const int captions[2][4] = {{1, 2, 3, 4}, {1, 3, 5, 4}};
        for (int page = 1; page <= 4; ++page) {
            std::string file = "LS_LVBoardTxt" + std::to_string(captions[charNo - 1][page - 1]) + ".png";
            EXPECT_NE(game.findByPicture(file, pageButton(page)), nullptr) << file;
        }
    }
}

TEST_F(LevelScreenTest, TheBoardShowsTheLastPageThenScrollsToThePickedOne) {
    // SCROLLID and currentPage count from 0: the board opens on index 3, the last of four pages,
    // and ends on index 2, the third.
    open(2, 1, 2);
    ASSERT_NE(pageView(), nullptr);
    EXPECT_EQ(pageView()->currentPage(), 3u);
    float before = pageView()->scrollOffset();
    at(0.35);
    EXPECT_EQ(pageView()->scrollOffset(), before) << "it waits 0.4 s";
    at(1.5);
    EXPECT_EQ(pageView()->currentPage(), 2u);
    EXPECT_NE(pageView()->scrollOffset(), before);
}

TEST_F(LevelScreenTest, BoardPicks) {
    struct Case {
        int charNo, page;
        const char* scene;
    };
    const Case cases[] = {{1, 1, "BoyFacial"},   {1, 2, "BoyBeardStyle"}, {1, 3, "BoyHairSpa"},
                          {1, 4, "DressupView"}, {2, 1, "GirlFacial"},    {2, 2, "GirlHairSpa"},
                          {2, 3, "MakeUp"},      {2, 4, "DressupView"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "CHARNO " << c.charNo << " page " << c.page);
        // SCROLLID is one less than the page, so the board scrolls to the button about to be
        // tapped.
        open(2, c.charNo, c.page - 1);
        at(1.6);  // scrolled to the page
        game.tapNode(*pageButton(c.page));
        EXPECT_EQ(game.bridgeCount("showInterstitialAd"), 1);
        // LEVEL takes the page number, not the scene's place in the level order: BoyHairSpa gives
        // 3 here, though it is the fourth level of its character.
        EXPECT_EQ(LEVEL, c.page);
        EXPECT_EQ(SCROLLID, c.page - 1);
        EXPECT_EQ(bursts(), 1);
        EXPECT_FALSE(pageView()->isEnabled()) << "no second pick";
        // The count staying at 1 shows that the disabled page view also stops its buttons.
        game.tapNode(*pageButton(c.page));
        EXPECT_EQ(game.bridgeCount("showInterstitialAd"), 1);
        EXPECT_TRUE(game.runUntilScene(c.scene, 0.3));
        EXPECT_EQ(LSCENENO, 2) << "the next visit comes back to the board";
    }
}

TEST_F(LevelScreenTest, PageButtonsAnswerDuringTheBusyHalfSecond) {
    open(2, 2, 0);
    // The scroll to page 1 starts only after 0.4 s, so button 4 is the one in view.
    at(0.1);  // the board still shows page 4
    game.tapNode(*pageButton(4));
    EXPECT_EQ(LEVEL, 4);
    EXPECT_TRUE(game.runUntilScene("DressupView", 0.3));
}

TEST_F(LevelScreenTest, BackTwiceFromTheBoardReachesTheMainScreen) {
    open(2, 1, 0);
    at(0.3);
    game.back();
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    EXPECT_EQ(game.findByPicture("LS_Bg1.png"), nullptr) << "busy: the key is ignored";
    at(0.6);
    game.back();
    ASSERT_TRUE(game.runUntil([&] { return game.findByPicture("LS_Bg1.png") != nullptr; }, 0.1));
    EXPECT_EQ(LSCENENO, 1);
    EXPECT_EQ(game.playCount("UITap1.mp3"), 0) << "the key makes no sound";
    // The character choice is a new scene with its own busy half second. at() still counts from
    // the board's opening, so the wait is given directly.
    game.advance(0.55);
    game.back();
    EXPECT_TRUE(game.runUntilScene("MainScreen", 0.1));
}

TEST_F(LevelScreenTest, HomeOnTheBoardOpensTheCharacterChoice) {
    open(2, 2, 0);
    at(0.6);
    game.tapL(70, 1070);
    // The board is disabled at the tap, so no page can be picked while the home button bounces and
    // the old scene is still up.
    EXPECT_FALSE(pageView()->isEnabled());
    EXPECT_EQ(game.findByPicture("LS_Bg1.png"), nullptr) << "after the bounce";
    ASSERT_TRUE(game.runUntil([&] { return game.findByPicture("LS_Bg1.png") != nullptr; }, 0.55));
    EXPECT_EQ(LSCENENO, 1);
}
