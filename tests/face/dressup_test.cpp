// The dress-up of both characters played through touches on the headless engine: the category icons
// and their panels, picks dressing the skeleton, the video lock, the list scrolling and the Next button
// back to the level screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/particles.h"
#include "engine/scroll_view.h"
#include "face/DressupView.h"
#include "shell/GameState.h"
#include "shell/ZORADS.h"
#include "tests/support/game/ActivityDriver.h"

namespace {

using eng::Node;
using eng::Vec2;

// View x of a category panel at rest, in and out. A panel that has not started moving still holds
// exactly 985, while one that has slid is compared with EXPECT_FLOAT_EQ.
constexpr float kPanelIn = 685;
constexpr float kPanelOut = 985;

// Plays the dress-up once per parameter, 1 for the boy and 2 for the girl. Each test gets its own
// GameHost and a freshly opened view, and the helpers build on each other: CallCategory brings a
// panel in, TapItem scrolls to an item and taps it, PickItem also waits out the guard. The view
// pointer is borrowed from the scene that gh runs. If the layer is not a DressupView, the fatal
// failure in SetUp keeps the test body from running.
class DressupTest : public ::testing::TestWithParam<int> {
  protected:
    int charNo() const { return GetParam(); }
    bool boy() const { return charNo() == 1; }

    void SetUp() override { Open(); }
    void Open() {
        // createScene takes no character, so the global has to be set before the scene is built.
        CHARNO = charNo();
        gh.open(&DressupView::createScene);
        view = dynamic_cast<DressupView*>(gh.layer());
        ASSERT_NE(view, nullptr);
    }
    const ItemPanels& panels() const { return view->panels(); }

    // Returns without waiting for the slide, so a test can look at the panels while they move.
    void TapIcon(int k) {
        const Vec2 p = view->categoryIcon(k)->position();
        gh.tapL(p.x, p.y);
    }
    // Calls category k and waits until its panel is in.
    void CallCategory(int k) {
        // sliding() is already true right after an accepted tap, so the wait cannot end early. The
        // slide needs about 1 s (0.5 s wait, 0.5 s travel), well under the 3 s limit.
        TapIcon(k);
        ASSERT_TRUE(gh.runUntil([&] { return !panels().sliding(); }, 3));
    }
    // Drags list c until item k lies wholly in its view, as a child scrolls to it.
    void Reveal(int c, int k) { gametest::RevealItem(gh, panels(), *view, c, k); }
    void TapItem(int c, int k) {
        Reveal(c, k);
        gh.tapNode(*panels().button(c, k));
    }
    // A pick, then the pick guard's 0.5 s.
    void PickItem(int c, int k) {
        TapItem(c, k);
        gh.advance(0.6);
    }
    void TapPopupButton(const Node* button) { gh.tapNode(*button); }

    // Gives -1 for a slot the skeleton does not have. That equals neither 0 nor 1, so a misspelt
    // slot name fails both the shown and the hidden check.
    float SlotAlpha(const std::string& name) const {
        const eng::SkeletonSlot* s = view->skeleton()->findSlot(name);
        return s ? s->color.a : -1;
    }
    // Is item n of category c shown (all its slots at alpha 1) or hidden (all at 0)?
    bool ItemAlphaIs(int c, int n, float alpha) const {
        // All slots of the item must match exactly, since a garment may be split into several,
        // such as a body and two sleeves. One slot left behind makes the result false.
        for (const std::string& slot : DressupView::ItemSlots(charNo(), c, n))
            if (SlotAlpha(slot) != alpha) return false;
        return true;
    }
    // A burst is known by two things together, being a particle effect and lying at z-order 50
    // directly on the view. Changing that z-order in the scene would make this count 0.
    int Bursts() const {
        int n = 0;
        for (Node* child : view->children())
            if (child->zOrder() == 50 && dynamic_cast<eng::ParticleEffect*>(child)) ++n;
        return n;
    }
    bool BurstAt(Vec2 p) const {
        for (Node* child : view->children())
            if (child->zOrder() == 50 && dynamic_cast<eng::ParticleEffect*>(child) && child->position() == p)
                return true;
        return false;
    }
    // Flat index into VIDITEMLOCK, with 45 entries per character and 9 per category. Boy, category
    // 1, item 3 gives 45 + 9 + 3 = 57, and the girl's same item gives 102. The boy's last item is
    // 45 + 36 + 8 = 89, one below the girl's first index of 90, so the two never overlap.
    int LockIndex(int c, int k) const { return 45 * charNo() + 9 * c + k; }

    gametest::GameHost gh;
    DressupView* view = nullptr;
};

TEST_P(DressupTest, SetUpHidesEveryItemAndLeavesTheDefaultPiecesAsTheSkeletonShowsThem) {
    ASSERT_TRUE(view->skeleton()->loaded());
    EXPECT_EQ(view->skeleton()->current(1)->animation, "Idle_eb");
    EXPECT_EQ(gh.findByPicture(boy() ? "Dress_BtmIconB3.png" : "Dress_BtmIconG3.png"), view->categoryIcon(3));
    EXPECT_EQ(panels().button(2, 5)->normalPicture(), boy() ? "Dress_BPIcon2_5.png" : "Dress_GPIcon2_5.png");
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        for (int n = 1; n <= 8; ++n) EXPECT_TRUE(ItemAlphaIs(c, n, 0)) << n;
        // Item 0 stands for the piece worn at the start. It is checked only in categories that
        // have one.
        if (DressupView::HasDefaultPiece(charNo(), c)) {
            EXPECT_TRUE(ItemAlphaIs(c, 0, 1));
        }
        EXPECT_EQ(panels().panel(c)->position(), Vec2(kPanelOut, 550));
        EXPECT_TRUE(panels().list(c)->isEnabled());
    }
    EXPECT_EQ(view->nextButton()->position(), kParked);
    EXPECT_EQ(panels().current(), 0);
}

TEST_P(DressupTest, IdleVarietyPlaysARandomAnimationOnceThenIdlesAgain) {
    // Just past the 1 s wait, so the first random animation has begun and is still the current
    // entry.
    gh.advance(1.05);
    const auto* entry = view->skeleton()->current(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation.rfind("Random_", 0), 0u) << entry->animation;
    EXPECT_FALSE(entry->loop);
    // "Random_" has seven characters, so "Random_3" leaves "3" to convert.
    const int n = std::stoi(entry->animation.substr(7));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, boy() ? 4 : 5);
    // The random entry does not loop, and the looping idle queued behind it on the same track is
    // what brings the character back to rest.
    const auto queued = view->skeleton()->queued(1);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].animation, "Idle_eb");
    EXPECT_TRUE(queued[0].loop);
}

TEST_P(DressupTest, IconsSwitchPanels) {
    TapIcon(2);
    EXPECT_TRUE(panels().sliding());
    EXPECT_EQ(panels().current(), 2);
    gh.advance(0.45);
    EXPECT_EQ(panels().panel(2)->position().x, kPanelOut) << "the panel waits 0.5 s";
    TapIcon(3);  // ignored while sliding
    EXPECT_EQ(panels().current(), 2);
    // 0.45 + 0.6 = 1.05 s after the tap, just past the end of the 0.5 s wait and the 0.5 s slide.
    // Panel 3 must still be out, which shows that the ignored tap was not stored for later.
    gh.advance(0.6);
    EXPECT_FLOAT_EQ(panels().panel(2)->position().x, kPanelIn);
    EXPECT_FALSE(panels().sliding());
    EXPECT_EQ(panels().panel(3)->position().x, kPanelOut);

    TapIcon(2);  // the category in view: nothing
    EXPECT_FALSE(panels().sliding());

    TapIcon(4);  // the old panel leaves at once, the new one comes after 0.5 s
    gh.advance(0.3);
    EXPECT_GT(panels().panel(2)->position().x, kPanelIn);
    EXPECT_EQ(panels().panel(4)->position().x, kPanelOut);
    // 1.1 s after the tap in all, so both the leaving and the coming panel are at rest.
    gh.advance(0.8);
    EXPECT_FLOAT_EQ(panels().panel(2)->position().x, kPanelOut);
    EXPECT_FLOAT_EQ(panels().panel(4)->position().x, kPanelIn);
    EXPECT_EQ(panels().current(), 4);
}

TEST_P(DressupTest, TheListScrollsAndTheCalledListOpensAtItsTop) {
    CallCategory(1);
    eng::ScrollView* list = panels().list(1);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    EXPECT_TRUE(gh.drawn(*panels().button(1, 1)));
    // Both points are given inside the list and converted to the view's space, because the list
    // moves with its panel. The finger travels 380 units up, and more than 300 of that must arrive
    // as scrolling.
    const Vec2 listLow = view->convertToNodeSpace(list->convertToWorldSpace({75, 20}));
    const Vec2 listHigh = view->convertToNodeSpace(list->convertToWorldSpace({75, 400}));
    gh.dragL(listLow.x, listLow.y, listHigh.x, listHigh.y, 0.3, 12);
    gh.upL(listHigh.x, listHigh.y);
    EXPECT_GT(list->scrollOffset(), 300);
    EXPECT_EQ(panels().current(), 1) << "a drag picks nothing";
    // The first pick sets this tag to 1, so an unset tag proves that the drag was not taken for a
    // pick.
    EXPECT_EQ(view->nextButton()->tag(), eng::kNoTag);

    // The detour through category 2 is needed, as tapping the icon of the category in view does
    // nothing and would leave the list scrolled.
    CallCategory(2);
    CallCategory(1);  // list 1 is current again when panel 2 is out
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
}

TEST_P(DressupTest, APickShowsOnlyThatItemsSlots) {
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        CallCategory(c);
        const std::string slot0 = DressupView::ItemSlots(charNo(), c, 0)[0];
        const float slot0Before = SlotAlpha(slot0);  // -1 where the skeleton has no such slot
        // Items 1 and 2 are the ones without a video lock. Going 2, 1, 2 covers a first pick, a
        // change and a return, and leaves item 2 worn for the last loop of the test.
        for (int k : {2, 1, 2}) {
            const int before = Bursts();
            PickItem(c, k);
            for (int n = 1; n <= 8; ++n) EXPECT_TRUE(ItemAlphaIs(c, n, n == k ? 1 : 0)) << n;
            EXPECT_EQ(Bursts(), before + 1) << "a pick bursts, the worn item again too";
            EXPECT_TRUE(BurstAt(DressupView::BurstPoint(charNo(), c)));
        }
        if (DressupView::HasDefaultPiece(charNo(), c)) {
            EXPECT_TRUE(ItemAlphaIs(c, 0, 0)) << "the default piece goes for good";
        } else {
            EXPECT_EQ(SlotAlpha(slot0), slot0Before) << "slot 0 is not touched";
        }
    }
    // The other categories kept their picks: the four dress independently.
    for (int c = 1; c <= 4; ++c) EXPECT_TRUE(ItemAlphaIs(c, 2, 1)) << c;
}

TEST_P(DressupTest, ThePickGuardHoldsHalfASecond) {
    CallCategory(1);
    TapItem(1, 1);
    gh.advance(0.2);
    TapItem(1, 2);
    EXPECT_TRUE(ItemAlphaIs(1, 1, 1));
    EXPECT_TRUE(ItemAlphaIs(1, 2, 0));
    // 0.2 + 0.35 = 0.55 s after the first pick, so the guard is over. It also shows that the
    // refused tap did not restart the guard, since only about 0.35 s have passed since that one.
    gh.advance(0.35);
    TapItem(1, 2);
    EXPECT_TRUE(ItemAlphaIs(1, 2, 1));
}

TEST_P(DressupTest, ItemTapsWhileThePanelSlidesInDoNothing) {
    TapIcon(1);
    // 0.5 s of waiting and 0.3 s of the 0.5 s slide. Item 1 is free and item 3 locked, so the two
    // taps cover both the pick and the pop-up.
    gh.advance(0.8);  // on its way in, reachable but still sliding
    ASSERT_TRUE(panels().sliding());
    TapItem(1, 1);
    EXPECT_TRUE(ItemAlphaIs(1, 1, 0));
    TapItem(1, 3);
    EXPECT_EQ(panels().dimBackdrop()->tag(), 0);
    gh.advance(0.4);
    TapItem(1, 3);
    EXPECT_EQ(panels().dimBackdrop()->tag(), 1) << "the same tap after the slide opens the pop-up";
}

TEST_P(DressupTest, NextComesWithTheFirstPickAndLeadsToTheLevelScreen) {
    // Set to the character's own level so that the last check can tell whether Next changed it.
    LEVEL = boy() ? 7 : 8;
    LSCENENO = 2;
    CallCategory(3);
    PickItem(3, 1);
    EXPECT_EQ(view->nextButton()->tag(), 1);
    const Vec2 at = view->nextButton()->position();
    EXPECT_FLOAT_EQ(at.x, 700);
    EXPECT_FLOAT_EQ(at.y, 950.0f + float(BtnPosI5));
    PickItem(3, 2);  // later picks leave it where it is
    EXPECT_FLOAT_EQ(view->nextButton()->position().x, 700);
    float smallest = 1;
    // Samples the scale on every frame and keeps the lowest, so the test need not know when in the
    // pulse the button is smallest.
    for (int i = 0; i < 80; ++i, gh.step()) smallest = std::min(smallest, view->nextButton()->scale());
    EXPECT_LT(smallest, 0.8f) << "it keeps pulsing";

    gh.clearAudio();
    gh.tapL(700, at.y);
    EXPECT_EQ(gh.played(), std::vector<std::string>{"UITap1.mp3"});
    // Leaving blocks further input: the view is busy and the open list is disabled until the scene
    // changes.
    EXPECT_TRUE(view->busy());
    EXPECT_FALSE(panels().list(3)->isEnabled());
    ASSERT_TRUE(gh.runUntilScene("LevelScreen", 2));
    EXPECT_EQ(LEVEL, boy() ? 7 : 8) << "Next leaves LEVEL as it is";
}

TEST_P(DressupTest, ALockedItemOpensThePopupAndYesUnlocksIt) {
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(panels().IsLocked(1, k), k >= 3) << k;
    CallCategory(1);
    TapItem(1, 3);
    EXPECT_EQ(panels().pending(), 3);
    // The backdrop's tag tells the state of the pop-up: 0 closed, 1 opening or closing, 2 open.
    // Its buttons are tapped here only after it has reached 2.
    EXPECT_EQ(panels().dimBackdrop()->tag(), 1);
    EXPECT_FALSE(panels().list(1)->isEnabled());
    EXPECT_TRUE(ItemAlphaIs(1, 3, 0)) << "a locked item is not picked";
    gh.advance(0.62);
    ASSERT_EQ(panels().dimBackdrop()->tag(), 2);
    EXPECT_FLOAT_EQ(panels().popup()->scale(), 1);

    // Everything but yes and no is ignored, the top row included.
    gh.clearAudio();
    gh.tapL(70, 950.0f + float(BtnPosI5));  // Level
    TapIcon(2);
    // busy() would be true had Level been taken, and current() would be 2 had the icon been.
    EXPECT_FALSE(view->busy());
    EXPECT_EQ(panels().current(), 1);
    EXPECT_TRUE(gh.played().empty());

    gh.clearBridgeCalls();
    TapPopupButton(panels().yes());
    EXPECT_EQ(gh.bridgeCount("showRewardedVideo"), 1);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0) << "the dress-up's yes is silent";
    EXPECT_EQ(panels().dimBackdrop()->tag(), 1);
    // Brackets the end of yes between about 0.8 and 0.87 s. The lock, the tag and the list change
    // together at that point, not at the tap.
    gh.advance(0.8);
    EXPECT_TRUE(panels().IsLocked(1, 3)) << "the lock holds until the pop-up has closed";
    gh.advance(0.07);
    EXPECT_EQ(panels().dimBackdrop()->tag(), 0);
    EXPECT_FALSE(panels().IsLocked(1, 3));
    EXPECT_EQ(VIDITEMLOCK[LockIndex(1, 3)], 1);
    EXPECT_TRUE(panels().list(1)->isEnabled());
    EXPECT_EQ(gh.playCount("ZoomOut.mp3"), 1);

    PickItem(1, 3);
    EXPECT_TRUE(ItemAlphaIs(1, 3, 1));
}

TEST_P(DressupTest, NoLeavesTheItemLocked) {
    CallCategory(2);
    TapItem(2, 5);
    gh.advance(0.62);
    TapPopupButton(panels().no());  // a press, a frame and a lift
    // No ends sooner than yes, between about 0.7 and 0.73 s after the tap, and leaves the lock
    // entry at 0.
    gh.advance(0.7);
    EXPECT_EQ(panels().dimBackdrop()->tag(), 1);
    gh.advance(0.03);
    EXPECT_EQ(panels().dimBackdrop()->tag(), 0);
    EXPECT_TRUE(panels().IsLocked(2, 5));
    EXPECT_EQ(VIDITEMLOCK[LockIndex(2, 5)], 0);
    EXPECT_EQ(gh.bridgeCount("showRewardedVideo"), 0);
    TapItem(2, 5);
    EXPECT_EQ(panels().dimBackdrop()->tag(), 1) << "tapping it again opens the pop-up again";
}

// The item unlocks at the end of yes whether or not the video is watched: the reward callbacks the
// bridge exports change nothing.
TEST_P(DressupTest, TheUnlockDoesNotWaitForTheRewardCallbacks) {
    CallCategory(1);
    TapItem(1, 4);
    gh.advance(0.62);
    TapPopupButton(panels().yes());
    Java_com_quillbrook_adlibrary_ZORADS_rewardClosed(nullptr, nullptr);  // closed before the end
    gh.advance(0.9);
    EXPECT_FALSE(panels().IsLocked(1, 4));
    Java_com_quillbrook_adlibrary_ZORADS_rewardCompleted(nullptr, nullptr);
    gh.step();
    EXPECT_FALSE(panels().IsLocked(1, 4));
    // Walks the whole table to see that no other entry was touched. It needs a table of zeros at
    // the start, so unlocks from other tests must not carry over.
    for (int i = 0; i < int(kVideoItemLockCount); ++i)
        EXPECT_EQ(VIDITEMLOCK[i], i == LockIndex(1, 4) ? 1 : 0) << i;
}

TEST_P(DressupTest, TheBackKeyStillOpensTheAdPopupOverTheVideoPopup) {
    CallCategory(1);
    TapItem(1, 3);
    gh.advance(0.62);
    gh.back();
    gh.step();
    EXPECT_EQ(gh.sceneName(), "AdPopup");
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, DressupTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Boy" : "Girl"; });

// An unlock lasts for the process: the next visit shows the item free, the other character's locked.
TEST(Dressup, AnUnlockPersistsAcrossVisitsAndStaysWithItsCharacter) {
    // One host serves all three visits. The scene is rebuilt by each open, so what survives
    // between them is the global lock table.
    gametest::GameHost gh;
    auto open = [&](int charNo) {
        CHARNO = charNo;
        gh.open(&DressupView::createScene);
        return dynamic_cast<DressupView*>(gh.layer());
    };
    DressupView* boy = open(1);
    ASSERT_NE(boy, nullptr);
    // The point of the first category icon. The 1.1 s that follow cover the panel's wait and
    // slide.
    gh.tapL(110, -10);
    gh.advance(1.1);
    gh.tapNode(*boy->panels().button(1, 3));
    gh.advance(0.62);
    gh.tapNode(*boy->panels().yes());
    gh.advance(0.9);
    ASSERT_EQ(VIDITEMLOCK[45 + 9 + 3], 1);

    // From here on the first pointer belongs to a replaced scene, so the checks go through the
    // newly returned one.
    DressupView* again = open(1);
    EXPECT_FALSE(again->panels().IsLocked(1, 3));
    EXPECT_FALSE(again->panels().badge(1, 3)->isVisible());
    EXPECT_TRUE(again->panels().IsLocked(1, 4));
    DressupView* girl = open(2);
    EXPECT_TRUE(girl->panels().IsLocked(1, 3));
    EXPECT_EQ(VIDITEMLOCK[90 + 9 + 3], 0);
}

// One play per character from the loading screen: a panel, a pick, Next, and the level screen.
TEST(Dressup, FullPlayFromTheLoadingScreenToTheLevelScreen) {
    for (int charNo : {1, 2}) {
        SCOPED_TRACE(charNo);
        gametest::GameHost gh;
        const int level = charNo == 1 ? 7 : 8;
        gh.launchAt(charNo, level);
        ASSERT_TRUE(gh.runUntilScene("DressupView", 8));
        gh.advance(0.6);  // the fade in
        auto* view = dynamic_cast<DressupView*>(gh.layer());
        ASSERT_NE(view, nullptr);
        gh.tapL(110, -10);
        gh.advance(1.1);
        gh.tapNode(*view->panels().button(1, 2));
        gh.advance(0.6);
        // Neither the icon nor the pick plays this sound, so the single play counted at the end
        // belongs to Next.
        EXPECT_EQ(gh.playCount("UITap1.mp3"), 0);
        gh.tapL(700, 950.0f + float(BtnPosI5));
        ASSERT_TRUE(gh.runUntilScene("LevelScreen", 2));
        EXPECT_EQ(LEVEL, level);
        EXPECT_EQ(gh.playCount("UITap1.mp3"), 1);
    }
}

}  // namespace
