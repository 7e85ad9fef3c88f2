// The item-panel component on a bare layer: lock indices, badges from the flags, the make-up's way
// of the panels and the pop-up, and the item taps it ignores. The dress-up's way is played in
// dressup_test.cpp through its scene.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/button.h"
#include "face/ItemPanels.h"
#include "shell/GameState.h"
#include "tests/support/game/GameHost.h"

namespace {

using eng::Vec2;

TEST(VideoLockFlag, IndicesOfBothTables) {
    struct Case {
        VideoLockTable table;
        int charNo, category, item, index;  // -1: no flag
    };
    // The make-up index is 9 * category + item, so (3, 4) gives 31. The dress-up adds 45 for
    // CHARNO 1 and 90 otherwise: (1, 1) is 45 + 9 + 1 = 55 for the boy and 100 for the girl.
    // Categories or items outside the table must give a null pointer, not a neighbour's flag.
    const std::vector<Case> cases{
        {VideoLockTable::MakeUp, 1, 1, 1, 10},   {VideoLockTable::MakeUp, 2, 5, 8, 53},
        {VideoLockTable::MakeUp, 1, 3, 4, 31},   {VideoLockTable::MakeUp, 1, 6, 1, -1},
        {VideoLockTable::MakeUp, 1, 0, 3, -1},   {VideoLockTable::MakeUp, 1, 2, 9, -1},
        {VideoLockTable::Dressup, 1, 1, 1, 55},  {VideoLockTable::Dressup, 1, 4, 8, 89},
        {VideoLockTable::Dressup, 2, 1, 1, 100}, {VideoLockTable::Dressup, 2, 4, 8, 134},
        {VideoLockTable::Dressup, 3, 4, 8, 134},  // any CHARNO but 1 is the girl: never past the array
        {VideoLockTable::Dressup, 0, 1, 3, 102}, {VideoLockTable::Dressup, 1, 5, 1, -1},
        {VideoLockTable::Dressup, 2, 1, 0, -1},
    };
    for (const Case& c : cases) {
        // VideoLockFlag takes no character argument; it reads this global, so it has to be set
        // before the call.
        CHARNO = c.charNo;
        SCOPED_TRACE(testing::Message()
                     << "charNo " << c.charNo << " (" << c.category << ", " << c.item << ")");
        unsigned char* flag = VideoLockFlag(c.table, c.category, c.item);
        if (c.index < 0) {
            EXPECT_EQ(flag, nullptr);
            continue;
        }
        unsigned char* base = c.table == VideoLockTable::MakeUp ? MVIDITEMLOCK : VIDITEMLOCK;
        // Comparing addresses, not values, proves that the caller gets the live entry of the
        // global array and can write an unlock through it.
        EXPECT_EQ(flag, base + c.index);
    }
    // CHARNO outlives the test, so it is left at 1 and not at the last case's value.
    CHARNO = 1;
}

// A bare layer holding make-up style panels; the test plays the scene's part of touch-began by
// handing layer points to ServePopup.
class MakeUpPanelsTest : public ::testing::Test {
  protected:
    // The touch callback reads the member pick when an item is touched, and the second callback
    // records the order in which the panels are handed out. The pop-up is built last, on the same
    // layer.
    void Build() {
        layer = gh.openBareLayer();
        panels.Build(
            *layer, [this](eng::Node* s, eng::TouchEventType t) { panels.ItemTouched(s, t, pick); },
            [this](int c, eng::Sprite* panel) {
                hooked.push_back({c, panel});
            });
        panels.BuildPopup(*layer);
    }
    // A slide-in needs about a second: at 0.9 s the list is still disabled, at 1.05 s it is live.
    // Tapping an item before that would test nothing.
    void CallCategory(int c) {
        panels.SlideIn(c);
        gh.advance(1.05);
    }
    // A button's position is relative to its parent, while ServePopup expects a point of the
    // layer, so the point goes through world space.
    void Press(const eng::Node* yesOrNo) {
        panels.ServePopup(
            layer->convertToNodeSpace(yesOrNo->parent()->convertToWorldSpace(yesOrNo->position())));
    }

    gametest::GameHost gh;
    eng::Layer* layer = nullptr;
    ItemPanels panels{ItemPanelStyle::MakeUp()};
    std::vector<std::pair<int, int>> picks;
    ItemPanels::Pick pick = [this](int c, int k) { picks.push_back({c, k}); };
    std::vector<std::pair<int, eng::Sprite*>> hooked;
};

TEST_F(MakeUpPanelsTest, BuildsFivePanelsWithBadgesFromTheFlags) {
    // Each category owns a row of nine flags, so 9 * 2 + 5 is item 5 of category 2. Both flags are
    // written before Build, which makes the badges from them.
    MVIDITEMLOCK[9 * 2 + 1] = 0;  // items 1 and 2 are free whatever their flags say
    MVIDITEMLOCK[9 * 2 + 5] = 1;
    Build();
    ASSERT_EQ(hooked.size(), 5u);
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(hooked[c - 1].first, c);
        EXPECT_EQ(hooked[c - 1].second, panels.panel(c));
        EXPECT_EQ(panels.panel(c)->position(), Vec2(985, 550));
        EXPECT_FALSE(panels.list(c)->isEnabled()) << "make-up lists start disabled";
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(panels.button(c, k)->normalPicture(),
                      "GMake_PIcon" + std::to_string(c) + "_" + std::to_string(k) + ".png");
            // The rows run downwards 150 apart, from 1125 for item 1 to 75 for item 8.
            EXPECT_EQ(panels.rowBack(c, k)->position(), Vec2(75, 1125 - 150 * float(k - 1)));
            EXPECT_EQ(panels.badge(c, k)->position(), panels.rowBack(c, k)->position() + Vec2(-10, -20));
            EXPECT_EQ(panels.button(c, k)->position(), panels.rowBack(c, k)->position());
            // Items 3 to 8 are locked except item 5 of category 2, whose flag was set above.
            EXPECT_EQ(panels.IsLocked(c, k), k >= 3 && !(c == 2 && k == 5)) << k;
        }
    }
    EXPECT_EQ(panels.panel(6), nullptr);
    EXPECT_EQ(panels.badge(1, 9), nullptr);
    // The backdrop's tag tells the pop-up's state: 0 closed, 1 opening, 2 open and ready for an
    // answer.
    EXPECT_EQ(panels.dimBackdrop()->tag(), 0);
    EXPECT_EQ(panels.dimBackdrop()->opacity(), 0);
    EXPECT_EQ(panels.popup()->scale(), 0);
}

TEST_F(MakeUpPanelsTest, SlidingInEnablesTheListAndSlidingOutWaitsWithItsSound) {
    Build();
    panels.SlideIn(3);
    EXPECT_TRUE(panels.sliding());
    gh.advance(0.9);
    EXPECT_FALSE(panels.list(3)->isEnabled());
    gh.advance(0.15);
    EXPECT_FALSE(panels.sliding());
    EXPECT_TRUE(panels.list(3)->isEnabled());
    EXPECT_FLOAT_EQ(panels.panel(3)->position().x, 685);

    gh.clearAudio();
    bool out = false;
    panels.SlideOut(3, [&] { out = true; });
    // The way out begins with a pause: at 0.45 s the panel has neither moved nor sounded, at 0.55
    // s the sound has played, and by 1.05 s the panel is parked and the callback has run.
    gh.advance(0.45);
    EXPECT_FLOAT_EQ(panels.panel(3)->position().x, 685);
    EXPECT_TRUE(gh.played().empty());
    gh.advance(0.1);
    EXPECT_EQ(gh.played(), std::vector<std::string>{"exit_sfx.mp3"});
    gh.advance(0.5);
    EXPECT_TRUE(out);
    EXPECT_FLOAT_EQ(panels.panel(3)->position().x, 985);
}

TEST_F(MakeUpPanelsTest, YesAndNoPlayTheTapSoundAndOnlyYesUnlocks) {
    Build();
    CallCategory(1);
    // Item 3 is locked, so this tap opens the pop-up instead of picking; after 0.62 s it is ready
    // for an answer.
    gh.tapNode(*panels.button(1, 3));
    gh.advance(0.62);
    ASSERT_EQ(panels.dimBackdrop()->tag(), 2);
    gh.clearAudio();
    Press(panels.no());
    EXPECT_EQ(gh.played(), std::vector<std::string>{"TapButton.mp3"});
    gh.advance(0.8);
    EXPECT_EQ(panels.dimBackdrop()->tag(), 0);
    EXPECT_TRUE(panels.IsLocked(1, 3));
    EXPECT_TRUE(panels.list(1)->isEnabled());

    // The same item is tapped again: a refusal must leave it locked but still able to ask.
    gh.tapNode(*panels.button(1, 3));
    gh.advance(0.62);
    gh.clearAudio();
    Press(panels.yes());
    EXPECT_EQ(gh.played(), std::vector<std::string>{"TapButton.mp3"});
    gh.advance(0.9);
    EXPECT_FALSE(panels.IsLocked(1, 3));
    EXPECT_EQ(MVIDITEMLOCK[9 + 3], 1);
    EXPECT_EQ(gh.bridgeCount("showRewardedVideo"), 0) << "the make-up unlocks at once";
    EXPECT_TRUE(picks.empty()) << "the pop-up picks nothing";
}

TEST_F(MakeUpPanelsTest, ThePopupTakesNoTouchWhileItMovesAndOutsideItsButtons) {
    Build();
    CallCategory(2);
    gh.tapNode(*panels.button(2, 3));
    EXPECT_EQ(panels.pending(), 3);
    // This point is taken in the button's own parent space, so it need not lie on the button; what
    // counts is that the touch is reported as used.
    EXPECT_TRUE(panels.ServePopup(panels.yes()->position()));  // opening: the touch is swallowed
    gh.advance(0.3);
    Press(panels.yes());  // still opening: nothing
    EXPECT_EQ(panels.dimBackdrop()->tag(), 1);
    gh.advance(0.32);
    ASSERT_EQ(panels.dimBackdrop()->tag(), 2);
    // A point clear of both buttons is used up too, but it neither closes the pop-up nor unlocks
    // the item.
    EXPECT_TRUE(panels.ServePopup({384, 900}));
    EXPECT_EQ(panels.dimBackdrop()->tag(), 2);
    // The long wait would bring out an unlock that one of the earlier touches had merely delayed.
    gh.advance(3);
    EXPECT_TRUE(panels.IsLocked(2, 3));
}

TEST_F(MakeUpPanelsTest, ItemTapsThatAreIgnored) {
    Build();
    // It has the same picture as item 1 of category 1 but sits in no list, so an item has to be
    // recognised by its node.
    auto other = eng::Button::create("GMake_PIcon1_1.png");
    // Category 0: no panel called yet.
    panels.ItemTouched(panels.button(1, 1), eng::TouchEventType::Ended, pick);
    EXPECT_TRUE(picks.empty());
    CallCategory(1);
    for (auto type : {eng::TouchEventType::Began, eng::TouchEventType::Moved, eng::TouchEventType::Cancelled})
        panels.ItemTouched(panels.button(1, 1), type, pick);
    panels.ItemTouched(panels.button(2, 1), eng::TouchEventType::Ended, pick);  // another list's button
    panels.ItemTouched(other.get(), eng::TouchEventType::Ended, pick);
    panels.ItemTouched(nullptr, eng::TouchEventType::Ended, pick);
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(panels.dimBackdrop()->tag(), 0);
    // With the guard on, even a finished touch on a free item of the current list is dropped.
    panels.SetPickGuard(true);
    panels.ItemTouched(panels.button(1, 2), eng::TouchEventType::Ended, pick);
    EXPECT_TRUE(picks.empty());
    panels.SetPickGuard(false);
    gh.tapNode(*panels.button(1, 2));
    // One entry in all: none of the ignored touches above was kept and delivered later. A free
    // pick also sets pending, just as a locked tap does.
    EXPECT_EQ(picks, (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(panels.pending(), 2);
}

}  // namespace
