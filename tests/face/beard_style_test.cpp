// The boy's beard style played through touches on the headless engine: the style pop-up, every
// style's chain from the loading screen to Next, and the steps' counts, releases and edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/strf.h"
#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/face/beard_support.h"

namespace {

using beardtest::BeardRun;
using eng::Node;
using eng::Vec2;

int ShownCharDrops(const BoyBeardStyle& s) {
    int n = 0;
    for (int i = 1; i <= 8; ++i) n += s.charDrop(i)->isVisible();
    return n;
}

Node* HintOf(const BoyBeardStyle& s) {
    return s.getChildByTag(kHintTag);
}

void ExpectAt(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.01) << "x";
    EXPECT_NEAR(got.y, want.y, 0.01) << "y";
}

// ---- every style, from the loading screen to Next ------------------------------------------------------

class BeardStyleChain : public ::testing::TestWithParam<int> {
  protected:
    BeardRun run;
};

INSTANTIATE_TEST_SUITE_P(Styles, BeardStyleChain, ::testing::Range(1, kBeardStyles + 1),
                         [](const auto& info) { return "Style" + std::to_string(info.param); });

TEST_P(BeardStyleChain, PlaysFromTheLoadingScreenThroughItsPathToNext) {
    const int style = GetParam();
    const BeardStyleRow& row = BeardStyleFor(style);
    run.gh.launchAt(1, 3);
    ASSERT_TRUE(run.gh.runUntilScene("BoyBeardStyle", 7));
    run.Attach();
    BoyBeardStyle& s = *run.scene;

    run.PickStyle(style);
    EXPECT_EQ(BeardStyleNo, style);
    EXPECT_EQ(s.beardShape()->file(), eng::strf("BeardS_shape%d.png", style));
    run.Spray(1);
    run.Foam(2);
    run.Wash();

    // Page 2: towel and scissors at the style's slots; the trimmer only when it trims.
    ASSERT_TRUE(run.WaitArmed(4));
    ExpectAt(run.Tray(4), row.towelSlot);
    ExpectAt(run.Tray(5), row.scissorsSlot);
    EXPECT_NEAR(run.Tray(6).y, row.cleanShave ? -305 : 195, 0.01);
    run.Towel();
    run.Scissors();
    EXPECT_EQ(s.character().beard->file(), "Cmn_BoyBeardCut.png");

    if (row.cleanShave) {
        run.SecondSprayFoamShave();
        EXPECT_FALSE(s.character().beard->isVisible());
        EXPECT_FALSE(s.beardShape()->isVisible());
        for (int i = 1; i <= 26; ++i) EXPECT_EQ(s.foamSpot(i)->opacity(), 254) << i;
    } else {
        run.Trim();
        EXPECT_EQ(s.character().beard->opacity(), 0);
        EXPECT_TRUE(s.beardShape()->isVisible());
    }
    run.GelTaps(31, 7);
    EXPECT_EQ(s.creamLayer()->file(), row.cleanShave ? "Beard_FCream.png" : "Beard_HCream.png");
    run.GelRub();
    run.SecondShower();
    run.SecondTowel();
    run.GelTaps(10, 33);
    EXPECT_EQ(s.nextButton()->position(), kParked);
    run.FaceGelRub();

    for (int n : {35, 1, 2, 3, 4, 5, 31, 7, 32, 8, 9, 10, 33, 34}) EXPECT_EQ(s.StepState(n), kStepDone) << n;
    for (int n : {11, 12, 13}) EXPECT_EQ(s.StepState(n), row.cleanShave ? kStepDone : kStepLocked) << n;
    EXPECT_EQ(s.StepState(6), row.cleanShave ? kStepLocked : kStepDone);
    EXPECT_NEAR(run.Tray(6).y, -305, 0.01);  // never risen, or sunk again

    // The celebration 2 s after the last rub brings Next, which leads to the hair spa.
    ASSERT_TRUE(run.gh.runUntil([&] { return s.nextButton()->position().x < 701; }, 3));
    run.gh.advance(0.35);
    run.Tap(s.nextButton()->position());
    EXPECT_EQ(LEVEL, 4);
    EXPECT_EQ(BeardStyleNo, style);
    ASSERT_TRUE(run.gh.runUntilScene("LoadingScreen", 1.1));
    const char* next = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(next, "BoyHairSpa");
    if (FindSceneFactory(next)) {
        EXPECT_TRUE(run.gh.runUntilScene(next, 6));
    }
}

// ---- the style pop-up -----------------------------------------------------------------------------------

TEST(BeardStylePopup, OpensAfterASecondArmsAt1_9AndAPickClosesItAndBringsStep1) {
    BeardRun run;
    run.Open();
    run.gh.clearAudio();
    BoyBeardStyle& s = *run.scene;
    const double t0 = run.gh.now();
    run.gh.advance(1.5);
    run.Tap(run.Tray(1));  // page 1 is on screen but nothing is armed yet
    run.Tap(run.At(s.styleBox(1)));
    EXPECT_EQ(s.StepState(35), kStepLocked);
    EXPECT_EQ(s.StepState(1), kStepLocked);
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 0);

    ASSERT_TRUE(run.WaitArmed(35));
    EXPECT_NEAR(run.gh.now() - t0, 1.9, 0.04);
    EXPECT_FLOAT_EQ(s.popupFrame()->scale(), 1);
    EXPECT_FLOAT_EQ(s.styleBox(1)->scale(), 0.65f);
    run.Tap(run.Tray(1));  // only the pop-up's boxes are tested while it is armed
    EXPECT_EQ(s.StepState(35), kStepArmed);
    EXPECT_EQ(s.StepState(1), kStepLocked);

    // Box 10, the clean shave, sits lowest on the right.
    const std::size_t before = s.popupFrame()->childCount();
    run.Tap(run.At(s.styleBox(10)));
    const double picked = run.gh.now();
    EXPECT_EQ(s.StepState(35), kStepDone);
    EXPECT_EQ(BeardStyleNo, 10);
    EXPECT_EQ(s.beardShape()->file(), "BeardS_shape10.png");
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 0);  // a pick here sounds only its burst
    EXPECT_GT(s.popupFrame()->childCount(), before);  // the burst plays in the frame
    float smallest = 1;
    for (int i = 0; i < 15; ++i) {
        run.gh.step();
        smallest = std::min(smallest, s.styleBox(10)->scale());
    }
    EXPECT_NEAR(smallest, 0.55f, 0.01f);
    EXPECT_FLOAT_EQ(s.styleBox(10)->scale(), 0.65f);
    ASSERT_TRUE(run.gh.runUntil([&] { return s.popupFrame()->scale() == 0; }, 2));
    EXPECT_NEAR(run.gh.now() - picked, 1.0, 0.04);
    EXPECT_EQ(s.dimBackdrop()->opacity(), 0);

    ASSERT_TRUE(run.WaitArmed(1));
    EXPECT_NEAR(run.gh.now() - picked, 2.1 + 1.0 / 60, 0.04);
    ExpectAt(s.progressPanel()->position(), {500, 1070});  // dropped in for the spray
    EXPECT_EQ(run.gh.playCount("ZoomIn.mp3"), 1);
    EXPECT_EQ(run.gh.playCount("ZoomOut.mp3"), 1);
    EXPECT_EQ(run.gh.playCount("entry_sfx.mp3"), 1);
}

// Boxes grown until two overlap: one tap still picks one style, the first box hit.
TEST(BeardStylePopup, ATapWhereTwoBoxesOverlapPicksOnlyTheFirst) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    ASSERT_TRUE(run.WaitArmed(35));
    s.styleBox(1)->setScale(1.2f);
    s.styleBox(2)->setScale(1.2f);
    const Vec2 between = (run.At(s.styleBox(1)) + run.At(s.styleBox(2))) * 0.5f;
    const std::size_t before = s.popupFrame()->childCount();
    run.Tap(between);
    EXPECT_EQ(BeardStyleNo, 1);
    EXPECT_EQ(s.beardShape()->file(), "BeardS_shape1.png");
    EXPECT_EQ(s.popupFrame()->childCount(), before + 1);  // one burst
    run.gh.advance(0.05);
    EXPECT_LT(s.styleBox(1)->scale(), 1.2f);  // only the first pulses
    EXPECT_FLOAT_EQ(s.styleBox(2)->scale(), 1.2f);
}

// ---- page 1 ----------------------------------------------------------------------------------------------

TEST(BeardStyleSpray, ShowsADropEveryTenthMoveUpToEightAndAReleaseKeepsCountAndBar) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.PickStyle(4);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Down(run.Tray(1));
    EXPECT_TRUE(s.character().closedEyes->isVisible());
    EXPECT_TRUE(s.tool(1).particles->isActive());
    const Vec2 on = run.FingerFor(1, run.Target());
    run.Move(on - Vec2{0, 200});  // off the chin: nothing counts
    EXPECT_EQ(s.workDone(), 0);
    for (int m = 1; m <= 57; ++m) {
        run.Move(on);
        EXPECT_EQ(ShownCharDrops(s), std::min(m / 10, 8)) << m;
    }
    run.gh.advance(0.1);
    run.Up();
    EXPECT_EQ(s.StepState(1), kStepReleased);
    EXPECT_EQ(s.tool(1).hand->file(), "Beard_Utool1.png");
    EXPECT_FALSE(s.tool(1).particles->isActive());
    EXPECT_FALSE(s.character().closedEyes->isVisible());
    ASSERT_TRUE(run.WaitArmed(1));
    EXPECT_EQ(s.tool(1).hand->position(), kParked);
    EXPECT_TRUE(s.tool(1).tray->isVisible());
    EXPECT_EQ(s.workDone(), 57);
    EXPECT_FLOAT_EQ(s.progressBar()->percentage(), 57);

    run.Down(run.Tray(1));
    for (int m = 58; m <= 99; ++m) {
        run.Move(on);
        EXPECT_EQ(ShownCharDrops(s), std::min(m / 10, 8)) << m;
    }
    EXPECT_EQ(s.StepState(1), kStepInHand);
    run.Move(on);
    EXPECT_EQ(s.StepState(1), kStepDone);
    EXPECT_EQ(s.workDone(), 0);
    EXPECT_EQ(s.dropCount(), 0);
    EXPECT_EQ(ShownCharDrops(s), 8);
    run.Up();  // a lift after the end changes nothing
    EXPECT_EQ(s.StepState(1), kStepDone);
    ASSERT_TRUE(run.WaitArmed(2, 2));
    EXPECT_EQ(s.tool(1).hand->position(), kParked);
    EXPECT_FLOAT_EQ(s.progressBar()->percentage(), 0);
}

TEST(BeardStyleFoam, SpotsCountOnceEachAndTheShowerWashesOnlyFoamedOnes) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.PickStyle(1);
    run.Spray(1);
    ASSERT_TRUE(run.WaitArmed(2));
    EXPECT_NE(HintOf(s), nullptr);
    run.Down(run.Tray(2));
    const Vec2 onFirst = run.FingerFor(2, run.SpotMiddle(1));
    run.Move(onFirst);
    const int first = s.workDone();
    EXPECT_GE(first, 1);
    EXPECT_EQ(s.foamSpot(1)->opacity(), 255);
    run.Move(onFirst);
    EXPECT_EQ(s.workDone(), first);  // a foamed spot is not counted again
    for (int i = 43; i <= 50; ++i) EXPECT_EQ(s.foamSpot(i)->position(), kParked);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(2));
    EXPECT_EQ(s.workDone(), first);
    run.Foam(2);
    EXPECT_EQ(s.StepState(2), kStepDone);
    for (int i = 1; i <= 42; ++i) EXPECT_EQ(s.foamSpot(i)->opacity(), 255) << i;
    EXPECT_FLOAT_EQ(s.progressBar()->percentage(), 0);  // no bar for the foam

    ASSERT_TRUE(run.WaitArmed(3));
    run.Down(run.Tray(3));
    const Vec2 washFirst = run.FingerFor(3, run.SpotMiddle(1));
    run.Move(washFirst);
    const int washed = s.workDone();
    EXPECT_EQ(s.foamSpot(1)->opacity(), 254);
    run.Move(washFirst);
    EXPECT_EQ(s.workDone(), washed);
    run.Up();
    run.Wash();
    EXPECT_EQ(s.StepState(3), kStepDone);
    run.gh.advance(0.5);
    for (int i = 1; i <= 42; ++i) EXPECT_EQ(s.foamSpot(i)->opacity(), 0) << i;
}

// The drops are the character's children: the towel meets them where they are drawn, not at their
// own numbers read as scene points.
TEST(BeardStyleTowel, DriesTheCharacterDropsWhereTheyAreDrawnAndShowsTheCutGuide) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.PickStyle(1);
    run.Spray(1);
    run.Foam(2);
    run.Wash();
    ASSERT_TRUE(run.WaitArmed(4));
    ExpectAt(run.Tray(4), {160, 210});
    run.gh.clearAudio();
    run.Down(run.Tray(4));
    run.Move(kBeardCharDrops[0]);
    EXPECT_EQ(s.dropCount(), 0);
    EXPECT_TRUE(s.charDrop(1)->isVisible());
    run.Move(run.At(s.charDrop(1)));
    EXPECT_EQ(s.dropCount(), 1);
    EXPECT_FALSE(s.charDrop(1)->isVisible());
    EXPECT_EQ(run.gh.playCount("Common_TowelSnd.mp3"), 1);
    EXPECT_TRUE(s.rubSoundOn());
    run.Up();
    EXPECT_FALSE(s.rubSoundOn());
    run.Towel();
    EXPECT_EQ(s.StepState(4), kStepDone);
    EXPECT_EQ(s.dropCount(), 0);
    EXPECT_FALSE(s.cutGuide()->isVisible());
    ASSERT_TRUE(run.WaitArmed(5, 2));
    EXPECT_TRUE(s.cutGuide()->isVisible());
    EXPECT_EQ(s.tool(4).hand->position(), kParked);
}

// ---- page 2 ----------------------------------------------------------------------------------------------

struct CutCase {
    const char* name;
    std::vector<Vec2> probeAt;  // layer points for the scissors' tip, one move each
    int cut;
};

class BeardStyleScissors : public ::testing::TestWithParam<CutCase> {};

// Probe and markers are 40 x 40: a point is met when the tip is within 40 of it on both axes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeardStyleScissors,
    ::testing::Values(
        CutCase{"OutOfTurnFirst", {{439, 470}, {397, 449}}, 0}, CutCase{"ThreeInOneMove", {{320, 490}}, 3},
        CutCase{"PointFiveBeforeFour", {{320, 490}, {439, 470}}, 3},
        CutCase{"InOrderToTheEnd",
                {{298, 520}, {316, 483}, {347, 458}, {397, 449}, {439, 470}, {456, 502}, {464, 529}},
                7}),
    [](const auto& info) { return info.param.name; });

TEST_P(BeardStyleScissors, TakesTheCutPointsStrictlyInOrder) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.PickStyle(5);
    run.Spray(1);
    run.Foam(2);
    run.Wash();
    run.Towel();
    ASSERT_TRUE(run.WaitArmed(5));
    run.Down(run.Tray(5));
    EXPECT_FLOAT_EQ(s.tool(5).hand->rotation(), 25);
    for (Vec2 p : GetParam().probeAt) run.Move(run.FingerFor(5, p));
    EXPECT_EQ(s.StepState(5), GetParam().cut == 7 ? kStepDone : kStepInHand);
    int tagged = 0;
    for (int i = 1; i <= 7; ++i) tagged += s.rubMarker(i)->tag() == 1;
    if (GetParam().cut < 7) {
        EXPECT_EQ(s.workDone(), GetParam().cut);
        EXPECT_EQ(tagged, GetParam().cut);
        for (int i = 1; i <= GetParam().cut; ++i) EXPECT_EQ(s.rubMarker(i)->tag(), 1) << i;
        run.Up();
        EXPECT_EQ(s.tool(5).hand->file(), "Beard_BtmUTool5.png");
        ASSERT_TRUE(run.WaitArmed(5));
        EXPECT_EQ(s.workDone(), GetParam().cut);
        return;
    }
    EXPECT_EQ(tagged, 7);
    EXPECT_EQ(s.tool(5).hand->file(), "Beard_BtmUTool5.png");
    EXPECT_FALSE(s.cutGuide()->isVisible());
    EXPECT_EQ(s.character().beard->file(), "Cmn_BoyBeardCut.png");
}

// The particles run only while the trimmer is on the beard; a release clears their flag, so the next
// take on the beard starts them again.
TEST(BeardStyleTrimmer, ParticlesFollowTheBeardAndRestartAfterARelease) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.ThroughScissors(2);
    ASSERT_TRUE(run.WaitArmed(6));
    ExpectAt(s.progressPanel()->position(), {500, 1070});
    run.Down(run.Tray(6));
    eng::ParticleEffect* hair = s.trimmerHair();
    EXPECT_FALSE(hair->isActive());
    const Vec2 on = run.FingerFor(6, run.Target());
    const Vec2 off = on + Vec2{0, 300};
    run.Move(on);
    EXPECT_TRUE(hair->isActive());
    EXPECT_EQ(s.trimmerParticles(), 1);
    EXPECT_EQ(s.character().beard->opacity(), 253);
    run.Move(off);
    EXPECT_FALSE(hair->isActive());
    EXPECT_EQ(s.trimmerParticles(), 0);
    EXPECT_EQ(s.character().beard->opacity(), 253);
    run.Move(on);
    EXPECT_TRUE(hair->isActive());
    run.Up();  // let go on the beard
    EXPECT_EQ(s.StepState(6), kStepReleased);
    EXPECT_FALSE(hair->isActive());
    EXPECT_EQ(s.trimmerParticles(), 0);
    ASSERT_TRUE(run.WaitArmed(6));
    EXPECT_EQ(s.character().beard->opacity(), 251);
    EXPECT_NEAR(s.progressBar()->percentage(), 1.6f, 0.01f);

    run.Down(run.Tray(6));
    run.Move(on);
    EXPECT_TRUE(hair->isActive());
    for (int m = 4; m <= 123; ++m) run.Move(on);
    EXPECT_EQ(s.character().beard->opacity(), 9);
    EXPECT_EQ(s.StepState(6), kStepInHand);
    run.Move(on);  // the 124th move on the beard
    EXPECT_EQ(s.StepState(6), kStepDone);
    EXPECT_EQ(s.character().beard->opacity(), 0);
    EXPECT_FALSE(hair->isActive());
    EXPECT_FALSE(hair->isVisible());
    EXPECT_TRUE(s.beardShape()->isVisible());
    // Page 2 sinks 1 s after the trimmer is home; page 3 rises and arms the gel tube.
    ASSERT_TRUE(run.WaitArmed(31, 4));
    ExpectAt(run.Tray(7), {127, 217});
    EXPECT_NEAR(run.Tray(6).y, -305, 0.01);
}

// ---- page 3 and 4 ----------------------------------------------------------------------------------------

TEST(BeardStyleGel, TubeAndBlobAlternateAndAFingerLiftKeepsTheCream) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.ThroughScissors(1);
    run.Trim();
    ASSERT_TRUE(run.WaitArmed(31, 4));
    run.Tap(run.At(s.faceBlob(1)));  // the face before the tube
    EXPECT_EQ(s.StepState(31), kStepArmed);
    EXPECT_EQ(s.StepState(7), kStepLocked);
    run.Tap(run.Target());
    ASSERT_TRUE(run.WaitArmed(7));
    EXPECT_NEAR(run.Target().y, run.At(s.faceBlob(1)).y, 3);  // the breathing moves it a little
    EXPECT_NEAR(run.Target().x, run.At(s.faceBlob(1)).x, 0.01);
    run.Tap(run.Target());
    run.gh.advance(0.3);
    EXPECT_FLOAT_EQ(s.faceBlob(1)->scale(), 1);
    EXPECT_FLOAT_EQ(s.faceBlob(2)->scale(), 0);
    ASSERT_TRUE(run.WaitArmed(31));
    run.Tap(run.Target());
    ASSERT_TRUE(run.WaitArmed(7));
    EXPECT_NEAR(run.Target().y, run.At(s.faceBlob(2)).y, 3);
    EXPECT_NEAR(run.Target().x, run.At(s.faceBlob(2)).x, 0.01);
    run.Tap(run.Target());
    EXPECT_EQ(s.workDone(), 0);

    ASSERT_TRUE(run.WaitArmed(32));
    run.Down(run.Target());
    run.MoveStill(run.Target(), 50);
    EXPECT_EQ(s.creamLayer()->opacity(), 100);
    EXPECT_EQ(s.faceBlob(1)->opacity(), 155);
    run.Up();
    EXPECT_EQ(s.StepState(32), kStepDone);  // briefly, until the re-arm
    EXPECT_FALSE(s.rubSoundOn());
    ASSERT_TRUE(run.WaitArmed(32, 0.2));
    EXPECT_NE(HintOf(s), nullptr);
    EXPECT_EQ(s.creamLayer()->opacity(), 100);
    EXPECT_NEAR(s.progressBar()->percentage(), 40, 0.01f);

    run.Down(run.Target());
    run.MoveStill(run.Target(), 73);
    EXPECT_EQ(s.creamLayer()->opacity(), 246);
    EXPECT_EQ(s.StepState(32), kStepArmed);
    run.Move(run.Target());  // the 124th
    EXPECT_EQ(s.StepState(32), kStepDone);
    EXPECT_EQ(s.creamLayer()->opacity(), 255);
    EXPECT_EQ(s.faceBlob(1)->opacity(), 0);
    run.Up();
    EXPECT_EQ(s.StepState(32), kStepDone);
    // The panel goes out, comes back 1 s later, and the second shower follows.
    ASSERT_TRUE(run.WaitArmed(8, 3));
    ExpectAt(s.progressPanel()->position(), {500, 1070});
}

TEST(BeardStyleSecondShower, Needs63MovesAndWetsTheFaceWithTenDrops) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.ThroughScissors(9);
    run.Trim();
    run.GelTaps(31, 7);
    run.GelRub();
    ASSERT_TRUE(run.WaitArmed(8, 4));
    run.Down(run.Tray(8));
    const Vec2 on = run.FingerFor(8, run.Target());
    run.MoveStill(on, 20);
    run.Up();  // flies to its fixed point, not its tray slot
    ASSERT_TRUE(run.gh.runUntil([&] { return s.tool(8).hand->position() == kParked; }, 1));
    ASSERT_TRUE(run.WaitArmed(8));
    EXPECT_EQ(s.showerMoves(), 20);
    EXPECT_EQ(s.dropCount(), 4);
    run.Down(run.Tray(8));
    run.MoveStill(on, 42);
    EXPECT_EQ(s.StepState(8), kStepInHand);
    EXPECT_EQ(s.creamLayer()->opacity(), 7);
    int shown = 0;
    for (int i = 1; i <= 10; ++i) shown += s.waterDrop(i)->isVisible();
    EXPECT_EQ(shown, 10);
    run.Move(on);  // the 63rd
    EXPECT_EQ(s.StepState(8), kStepDone);
    EXPECT_EQ(s.creamLayer()->opacity(), 0);
    EXPECT_EQ(s.showerMoves(), 0);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(9, 2));
    run.SecondTowel();
    EXPECT_EQ(s.StepState(9), kStepDone);
    // The face-gel tube rises alone and gives the blobs the face gel.
    ASSERT_TRUE(run.WaitArmed(10, 4));
    ExpectAt(run.Tray(10), {384, 208});
    EXPECT_EQ(s.faceBlob(1)->file(), "FSpa_gel.png");
    EXPECT_EQ(s.faceBlob(2)->opacity(), 255);
}

TEST(BeardStyleFaceGel, TheRightBlobMayGoFirstAndTheHintThenPointsLeft) {
    BeardRun run;
    run.Open();
    BoyBeardStyle& s = *run.scene;
    run.ThroughScissors(7);
    run.Trim();
    run.GelTaps(31, 7);
    run.GelRub();
    run.SecondShower();
    run.SecondTowel();
    run.GelTaps(10, 33);
    ASSERT_TRUE(run.WaitArmed(34));
    const Vec2 right = s.rubMarker(2)->position();
    run.Down(right);
    run.MoveStill(right, 62);
    EXPECT_EQ(s.faceBlob(2)->opacity(), 7);
    EXPECT_NE(s.faceBlob(2)->tag(), 1);
    run.Move(right);
    EXPECT_EQ(s.faceBlob(2)->tag(), 1);
    EXPECT_EQ(s.StepState(34), kStepArmed);
    run.Up();
    ASSERT_TRUE(run.WaitArmed(34, 1));
    ASSERT_NE(HintOf(s), nullptr);
    EXPECT_NEAR(HintOf(s)->position().x, s.rubMarker(1)->position().x, 21);
    const Vec2 left = s.rubMarker(1)->position();
    run.Down(left);
    run.MoveStill(left, 63);
    EXPECT_EQ(s.StepState(34), kStepDone);
    EXPECT_EQ(s.nextButton()->position(), kParked);
    run.Up();
    EXPECT_EQ(s.StepState(34), kStepDone);
    // The tube sinks after 0.5 s (0.5 s long); the celebration comes 1 s later.
    run.gh.advance(1.9);
    EXPECT_EQ(s.nextButton()->position(), kParked);
    ASSERT_TRUE(run.gh.runUntil([&] { return s.nextButton()->position().x < 701; }, 1));
}

// ---- the tool table ------------------------------------------------------------------------------------

// The second shower and towel and the clean shave's spray and foam are the page-1 tools again, each made
// in its own place; the shave's keep the eyes open and its spray's frames run at 0.15 s.
TEST(BeardStyleTools, LaterPagesBringThePage1ToolsAgainInTheirOwnPlaces) {
    struct Case {
        int k, from;
        Vec2 madeAt;
        bool closesEyes;
        double frameDelay;
    };
    for (const Case& c : {Case{8, 3, {385, -294}, true, 0}, Case{9, 4, {638, -298}, true, 0},
                          Case{11, 1, {145, -248}, false, 0.15}, Case{12, 2, {394, -273}, false, 0}}) {
        SCOPED_TRACE(c.k);
        const BeardToolRow& row = BeardTool(c.k);
        const BeardToolRow& first = BeardTool(c.from);
        EXPECT_EQ(row.k, c.k);
        ExpectAt(row.madeAt, c.madeAt);
        EXPECT_EQ(row.closesEyes, c.closesEyes);
        EXPECT_DOUBLE_EQ(row.frameDelay, c.frameDelay);
        EXPECT_STREQ(row.tray, first.tray);
        EXPECT_STREQ(row.hand, first.hand);
        EXPECT_EQ(row.frame == nullptr, first.frame == nullptr);
        EXPECT_EQ(row.particles == nullptr ? "" : std::string(row.particles),
                  first.particles == nullptr ? "" : std::string(first.particles));
        EXPECT_EQ(row.loop == nullptr ? "" : std::string(row.loop),
                  first.loop == nullptr ? "" : std::string(first.loop));
        ExpectAt(row.probeOff, first.probeOff);
        ExpectAt(row.anchor, first.anchor);
    }
    EXPECT_DOUBLE_EQ(BeardTool(1).frameDelay, 0.2);  // the first spray's frames run slower
    EXPECT_TRUE(BeardTool(1).closesEyes);
}

}  // namespace
