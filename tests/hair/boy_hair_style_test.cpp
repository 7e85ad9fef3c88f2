// The boy's hair style played through touches on the headless engine: the style pop-up, spray, dryer
// and comb, for every style, and what the Next button leads to.
#include <gtest/gtest.h>

#include "hair/BoyHairStyleTable.h"
#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/hair/boy_hair_style_support.h"

namespace {

using boyhairstyletest::HairStyleRun;
using boyhairstyletest::PictureOf;
using eng::Vec2;

class BoyHairStyleTest : public ::testing::Test, public HairStyleRun {};

// The pop-up is tried on both sides of its arming: a box tapped too early must not set a style,
// and once the boxes are live the tray must still be dead.
TEST_F(BoyHairStyleTest, NothingReactsBeforeThePopupIsArmedAndOnlyItsBoxesWhileItIs) {
    Open();
    EXPECT_EQ(scene->character().body->runningActionCount(), 0u) << "no breathing loop";
    gh.advance(1);
    Tap(Tray(1));
    gh.advance(0.75);  // 1.8 s in: the frame is still growing
    Tap(At(scene->popupBox(1)));
    EXPECT_EQ(State(BoyHairStyle::kStylePick), kStepLocked);
    EXPECT_EQ(HairStyleNo, 0);
    // The 0.15 s window pins the arming to shortly after the early tap, so that tap missed because
    // of its timing and not because of its place.
    EXPECT_TRUE(gh.runUntil([&] { return State(BoyHairStyle::kStylePick) == kStepArmed; }, 0.15));
    gh.step();

    gh.clearAudio();
    Tap(Tray(1));  // page 1 lies in the tray but the pop-up decides
    EXPECT_EQ(State(1), kStepLocked);
    EXPECT_EQ(State(BoyHairStyle::kStylePick), kStepArmed);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
}

// Every box gives its style: the number for the later scenes and the style hair under the old hair.
class StylePickTest : public ::testing::TestWithParam<int>, public HairStyleRun {};

TEST_P(StylePickTest, BoxSetsHairStyleNoAndTheStyleHairUnderTheOldHair) {
    const int style = GetParam();
    Open();
    ASSERT_TRUE(WaitArmed(BoyHairStyle::kStylePick));
    gh.clearAudio();
    Tap(At(scene->popupBox(style)));
    EXPECT_EQ(HairStyleNo, style);
    EXPECT_EQ(State(BoyHairStyle::kStylePick), kStepDone);
    // Style 11 starts from an uncut picture because its cut is still to come; the other styles
    // show their finished hair at once, for example Cmn_BoyHair7.png for 7.
    EXPECT_EQ(PictureOf(scene->styleHair()),
              style == 11 ? "HStyle_BoyHairS11_1.png" : "Cmn_BoyHair" + std::to_string(style) + ".png");
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0) << "a pick plays no tap sound";
    eng::Sprite* old = scene->oldHair();
    EXPECT_EQ(PictureOf(old), "Cmn_BoyHair0.png");
    EXPECT_EQ(old->opacity(), 255);
    // Both hairs share one z order, so the later arrival decides which is drawn on top. Adding
    // them in the other order would show the new style before the comb has uncovered it.
    EXPECT_EQ(old->zOrder(), scene->styleHair()->zOrder());
    EXPECT_GT(old->arrival(), scene->styleHair()->arrival()) << "the old hair covers the style";

    // The pop-up is gone after 1 s; the spray is armed 1.1 s later with the panel in.
    gh.advance(1.05);
    EXPECT_FLOAT_EQ(scene->popupFrame()->scale(), 0);
    EXPECT_EQ(State(1), kStepLocked);
    ASSERT_TRUE(WaitArmed(1, 1.2));
    EXPECT_NEAR(scene->progressPanel()->position().y, 1070, 0.5);
}

TEST_P(StylePickTest, CombUncoversTheStyleAndTheLevelEndsOrGoesOnToTheCut) {
    const int style = GetParam();
    Open();
    PlayMainPath(style);
    EXPECT_EQ(State(3), kStepDone);
    EXPECT_EQ(scene->oldHair()->opacity(), 0);
    // A lower bound, so further plays of this sound do not fail the test.
    EXPECT_EQ(gh.playCount("exit_sfx.mp3") >= 3, true);

    if (style != 11) {
        // The comb is home 0.5 s after it finished; the Next button starts its slide 2 s later.
        gh.advance(2.45);
        EXPECT_GT(scene->nextButton()->position().x, 1000);
        ASSERT_TRUE(WaitForNext(0.5));
        EXPECT_EQ(State(BoyHairStyle::kSecondComb), kStepLocked);
        EXPECT_LT(Tray(1).y, 0) << "page 1 has sunk";
        // The rest is for style 11 only, where the second comb arms and the Next button stays
        // away.
        return;
    }
    ASSERT_TRUE(WaitArmed(BoyHairStyle::kSecondComb, 4));
    EXPECT_EQ(scene->combPass(), 0);
    EXPECT_TRUE(scene->cutLine()->isVisible());
    for (int k : {4, 5, 6}) EXPECT_GT(Tray(k).y, 180) << "tool " << k << " has risen";
    EXPECT_GT(scene->nextButton()->position().x, 1000);
}

// Range leaves out its end, so this runs styles 1 to 11, each through both StylePickTest tests,
// under names from Style1 to Style11.
INSTANTIATE_TEST_SUITE_P(EveryStyle, StylePickTest, ::testing::Range(1, 12),
                         [](const auto& info) { return "Style" + std::to_string(info.param); });

// Style 0 shows the plain beard, 4 and 9 show their own shapes, and 10 keeps the plain picture but
// hides it, so the picture name alone does not tell whether there is a beard.
TEST_F(BoyHairStyleTest, BeardFollowsTheBeardStyle) {
    const struct {
        int beardStyle;
        const char* picture;
        bool visible;
    } cases[] = {{0, "Cmn_BoyBeard0.png", true},
                 {4, "BeardS_shape4.png", true},
                 {9, "BeardS_shape9.png", true},
                 {10, "Cmn_BoyBeard0.png", false}};
    for (const auto& c : cases) {
        // Set before the scene is opened, since the beard is checked straight after; each case
        // opens a new scene.
        BeardStyleNo = c.beardStyle;
        Open();
        EXPECT_EQ(PictureOf(scene->character().beard), c.picture) << c.beardStyle;
        EXPECT_EQ(scene->character().beard->isVisible(), c.visible) << c.beardStyle;
    }
}

TEST_F(BoyHairStyleTest, SprayShowsEightDropsAndAReleaseKeepsItsCount) {
    Open();
    PickStyle(2);
    ASSERT_TRUE(WaitArmed(1));
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleX(), 3);
    // 57 moves stop partway through the spray: five of the eight drops show, and the count must
    // come through the release unchanged.
    Work(1, 57);
    EXPECT_TRUE(scene->sprayParticles()->isActive());
    EXPECT_FALSE(scene->character().eyelashes->isVisible()) << "the eyes close under the spray";
    EXPECT_EQ(scene->dropCounter(), 5);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(scene->waterDrop(k)->isVisible(), k <= 5) << k;

    Lift();
    EXPECT_EQ(State(1), kStepReleased);
    EXPECT_FALSE(scene->sprayParticles()->isActive());
    EXPECT_EQ(PictureOf(scene->tool(1).hand), "Beard_Utool1.png");
    EXPECT_TRUE(scene->character().eyelashes->isVisible());
    ASSERT_TRUE(WaitArmed(1, 0.6));
    EXPECT_EQ(scene->workDone(), 57);
    EXPECT_FLOAT_EQ(Bar(), 57);

    Work(1, 43);  // 100 in all; the drop counter stops at 8
    EXPECT_EQ(State(1), kStepDone);
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(scene->waterDrop(k)->isVisible()) << k;
    // Finishing clears both counters, while a mere release keeps them, so the next tool starts
    // from zero.
    EXPECT_EQ(scene->dropCounter(), 0);
    EXPECT_EQ(scene->workDone(), 0);
    EXPECT_EQ(PictureOf(scene->tool(1).hand), "Beard_Utool1.png");
    Lift();
}

TEST_F(BoyHairStyleTest, DryerTakesTheDropsInOrderAndTheTargetScaleFollowsTheArming) {
    Open();
    PickStyle(5);
    PlaySpray();
    ASSERT_TRUE(WaitArmed(2));
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleX(), 5);
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleY(), 4);
    // The drops go from the lowest number up: 30 moves take 1 to 3 and leave 4 to 8.
    Work(2, 30);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(scene->waterDrop(k)->isVisible(), k > 3) << k;
    Work(2, 70);  // a second take without a lift: the dryer is still in hand
    EXPECT_EQ(State(2), kStepDone);
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(scene->waterDrop(k)->isVisible()) << k;
    // The stretch of 5 by 4 holds only while the step is on. It drops to 3 by 3 when the dryer is
    // done and comes back when the comb is armed.
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleX(), 3);
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleY(), 3);
    Lift();
    ASSERT_TRUE(WaitArmed(3, 2));
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleX(), 5);
    EXPECT_FLOAT_EQ(scene->targetArea()->scaleY(), 4);
}

TEST_F(BoyHairStyleTest, CombNeeds124MovesOnTheHairAndPlaysOnOffIt) {
    Open();
    PickStyle(7);
    PlaySpray();
    PlayDryer();
    ASSERT_TRUE(WaitArmed(3));
    gh.clearAudio();
    Down(Tray(3));
    // 300 below the hair: the comb is in hand there but touches nothing.
    const Vec2 off = FingerOnTarget(3) + Vec2{0, 300};
    Move(off);
    EXPECT_EQ(gh.playCount("CombHair.mp3"), 0) << "the comb sounds from the first move on the hair";
    // 60 moves at 2 each take 120 from the old hair's opacity, and the sound starts once, not once
    // a move.
    MoveTimes(FingerOnTarget(3), 60);
    EXPECT_EQ(gh.playCount("CombHair.mp3"), 1);
    EXPECT_EQ(scene->oldHair()->opacity(), 255 - 120);
    const int sound = scene->loopSoundId();
    Move(off);
    EXPECT_EQ(scene->oldHair()->opacity(), 255 - 120) << "off the hair nothing changes";
    // Leaving the hair stops the fading but not the sound; only letting go or finishing ends it.
    EXPECT_TRUE(scene->rubSoundOn());
    EXPECT_TRUE(Playing(sound));

    Up(off);  // let go: the sound stops, the fading stays
    EXPECT_FALSE(scene->rubSoundOn());
    EXPECT_FALSE(Playing(sound));
    ASSERT_TRUE(WaitArmed(3, 0.6));
    EXPECT_EQ(scene->oldHair()->opacity(), 135);
    Work(3, 63);  // 123 fading moves leave 9
    EXPECT_EQ(scene->oldHair()->opacity(), 9);
    EXPECT_EQ(State(3), kStepInHand);
    // The bar gains 0.8 a move, so 123 moves give 98.4. The 124th would make 99.2, but finishing
    // sets the bar to a full 100 and the hair to 0 instead of 7.
    EXPECT_NEAR(Bar(), 123 * 0.8f, 0.01);
    Move(FingerOnTarget(3));
    EXPECT_EQ(State(3), kStepDone);
    EXPECT_EQ(scene->oldHair()->opacity(), 0);
    EXPECT_FLOAT_EQ(Bar(), 100);
    EXPECT_FALSE(scene->rubSoundOn());
    Lift();
}

TEST_F(BoyHairStyleTest, PlaysFromTheLoadingScreenToNextWhichLeadsToTheHairColour) {
    // Set before the launch, to show that the beard chosen earlier is still there after the
    // loading screen.
    BeardStyleNo = 3;
    gh.launchAt(1, 5);
    ASSERT_TRUE(gh.runUntilScene("BoyHairStyle", 7));
    Attach();
    EXPECT_EQ(PictureOf(scene->character().beard), "BeardS_shape3.png");
    PlayMainPath(4);
    ASSERT_TRUE(WaitForNext(4));
    for (int n : {1, 2, 3, int(BoyHairStyle::kStylePick)}) EXPECT_EQ(State(n), kStepDone) << n;
    gh.advance(0.35);
    Tap(scene->nextButton()->position());
    // The game was launched at level 5; the Next button moves it on by one, and that number picks
    // the scene looked up below.
    EXPECT_EQ(LEVEL, 6);
    EXPECT_EQ(HairStyleNo, 4);
    ASSERT_TRUE(gh.runUntilScene("LoadingScreen", 1.1));
    const char* next = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(next, "BoyHairColor");
    if (FindSceneFactory(next)) {
        EXPECT_TRUE(gh.runUntilScene(next, 6));
    }
}

}  // namespace
