/*
 * Checks the small animated previews on the pages of the level board, for the boy (CHARNO 1) and
 * the girl (CHARNO 2). Each test opens the board for one character, advances the clock to chosen
 * moments of a preview's cycle and looks at the pictures inside one page. A change of face or tool
 * shows as a different picture name, so many checks only ask whether a name is found.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"
#include "tests/support/game/GameHost.h"

using gametest::GameHost;

namespace {

class Previews : public ::testing::Test {
  protected:
    void open(int charNo) {
        // Both globals are set before the scene is created, so that the board is built for this
        // character.
        LSCENENO = 2;
        CHARNO = charNo;
        game.open(&LevelScreen::createScene);
    }
    // Pages are buttons told apart by tag; the type is tested as well, so another kind of node
    // with the same tag is not taken.
    eng::Node* page(int n) {
        return game.find(
            [n](eng::Node& node) { return dynamic_cast<eng::Button*>(&node) && node.tag() == n; });
    }
    // Searches inside one page only, because the same picture name occurs on several pages.
    eng::Sprite* in(int n, const char* file) {
        return dynamic_cast<eng::Sprite*>(game.findByPicture(file, page(n)));
    }
    GameHost game;
};

}  // namespace

TEST_F(Previews, BoyBeardAndHairSpaPagesKeepDustAndMaskInvisible) {
    open(1);
    // Samples every half second for six seconds, so a brief appearance during the cycle is looked
    // for too. Page 1 at the end is the contrast: there the same dust picture is at full scale.
    for (double t = 0; t < 6; t += 0.5) {
        for (int n : {2, 3}) {
            EXPECT_EQ(in(n, "LS_LVChar1FDust.png")->scale(), 0) << "page " << n;
            EXPECT_EQ(in(n, "LS_LVChar1FMask.png")->opacity(), 0) << "page " << n;
        }
        game.advance(0.5);
    }
    EXPECT_EQ(in(1, "LS_LVChar1FDust.png")->scale(), 1);
}

TEST_F(Previews, FacialBrushClosesTheEyesWhileItWorks) {
    open(1);
    game.advance(0.1);
    EXPECT_NE(in(1, "LS_LVChar2.png"), nullptr) << "eyes closed under the brush";
    game.advance(3.0);
    EXPECT_NE(in(1, "LS_LVChar1.png"), nullptr);
    EXPECT_EQ(in(1, "LS_LVBrush.png")->position(), eng::Vec2(340, 430));
    EXPECT_FALSE(in(1, "LS_LVBrush.png")->isVisible());
}

TEST_F(Previews, GirlHairSpaCycleRunsWhileThePageViewScrolls) {
    open(2);
    game.advance(1.05);
    EXPECT_TRUE(in(2, "LS_LVHSRoller.png")->isVisible());
    game.advance(0.7);
    EXPECT_NE(in(2, "LS_LVHSRollerH1.png"), nullptr);
    EXPECT_TRUE(in(2, "LS_LVHSCapF.png")->isVisible());
    EXPECT_NE(in(2, "LS_LVGirlEB1.png"), nullptr);
    // Time is now 2.35 s. The cap rests at y 520 and has risen to 540 and vanished by 2.95 s.
    game.advance(0.6);
    EXPECT_NEAR(in(2, "LS_LVHSCapF.png")->position().y, 520, 0.01);
    game.advance(0.6);
    EXPECT_NE(in(2, "LS_LVHSRollerH2.png"), nullptr);
    EXPECT_NEAR(in(2, "LS_LVHSCapF.png")->position().y, 540, 0.01);
    EXPECT_FALSE(in(2, "LS_LVHSCapF.png")->isVisible());
    game.advance(2.0);
    EXPECT_NE(in(2, "LS_LVHShair1.png"), nullptr);
}

TEST_F(Previews, DressUpSkeletonShowsOneOutfitAtATime) {
    open(2);
    auto* skeleton = dynamic_cast<eng::Skeleton*>(
        game.find([](eng::Node& n) { return dynamic_cast<eng::Skeleton*>(&n) != nullptr; }, page(4)));
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->scale(), 0.7f);
    EXPECT_EQ(skeleton->current(1)->animation, "Idle_eb");
    // Makes the next random pick 1, so that Dress_1 is the outfit to expect.
    game.stage().random().script({1});
    game.advance(1.05);
    for (int i = 0; i <= 8; ++i) {
        eng::SkeletonSlot* slot = skeleton->findSlot("Dress_" + std::to_string(i));
        // Numbers without a slot in this skeleton are passed over; of the slots found, only number
        // 1 may be opaque.
        if (slot) {
            EXPECT_EQ(slot->color.a, i == 1 ? 1 : 0) << slot->name;
        }
    }
}
