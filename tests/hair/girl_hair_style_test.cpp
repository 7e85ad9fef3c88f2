// The girl's hair style played through touches on the headless engine. Finger points are worked out
// from the scene's nodes at run time: where a tool's working part must be, less its offset.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "hair/GirlHairStyle.h"
#include "hair/GirlHairStyleTable.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/support/game/ActivityDriver.h"

namespace {

using eng::Node;
using eng::Sprite;
using eng::Vec2;
namespace ghs = girlhairstyle;

using gametest::PictureOf;

// Drives one play of the scene. It is a plain class, not a gtest fixture, so a test builds it in
// its body and picks the hair colour and the way in for itself. OwnGame stands first among the
// bases because bases are built in that order, and ActivityDriver's constructor is handed ownGame.
// The helpers below send touches and mostly leave the checks to the tests; an ASSERT that fails
// inside one ends that helper, not the test that called it.
class GirlHairStyleRun : public gametest::OwnGame, public gametest::ActivityDriver {
  public:
    // The loading screen opens the scene under LEVEL 6 (launchAt), or the test opens it at once.
    explicit GirlHairStyleRun(int colour = 1, bool fromLoadingScreen = false) : ActivityDriver(ownGame) {
        // The colour has to be in the global before the scene opens, because the start pictures
        // are checked against it as soon as the constructor returns.
        HairColorNo = colour;
        if (fromLoadingScreen) {
            gh.launchAt(2, 6);
            EXPECT_TRUE(gh.runUntilScene("GirlHairStyle", 7));
        } else {
            CHARNO = 2;
            gh.open(&GirlHairStyle::createScene);
        }
        // Set once more after opening, so the rest of the play runs in the requested colour
        // whatever happened to the global on the way through the loading screen.
        HairColorNo = colour;
        // Gives null when the layer on top is not a GirlHairStyle. The loading-screen test asserts
        // on hs before it plays for that reason.
        hs = dynamic_cast<GirlHairStyle*>(gh.layer());
        Drive(hs);
    }

    // The spray's nozzle is 70 right of and 100 above the finger; the dryer's 150 left and 150 above.
    static Vec2 SprayFingerFor(Vec2 p) { return p - Vec2{70, 100}; }
    // The inverse of the dryer's offset. For a marker at (300, 700) the finger goes to (450, 550),
    // and 150 left and 150 up from there is the marker again.
    static Vec2 DryerFingerFor(Vec2 p) { return p + Vec2{150, -150}; }
    // The curler works 150 to the left of the finger at the same height, so only x is shifted.
    static Vec2 CurlerFingerFor(Vec2 p) { return p + Vec2{150, 0}; }

    // Waits up to 5 s because the pop-up is armed well after the scene opens. The step must be
    // done straight after the tap, with no time run in between.
    void PickStyle(int style) {
        ASSERT_TRUE(WaitArmed(31, 5));
        Tap(At(hs->popupBox(style)));
        ASSERT_EQ(State(31), kStepDone);
    }
    // Does not wait, so the caller must have seen step 1 armed. Each move to the same point counts
    // as one hit, worth 4 of opacity: 62 hits leave the step in hand at 248 and the 63rd ends it.
    // With fewer hits the final lift is an early release, and a later call carries on from the
    // progress kept.
    void Spray(int hits) {
        const Vec2 finger = SprayFingerFor(Marker(1));
        Down(hs->tool(1).tray->position());
        MoveTimes(finger, hits);
        Up(finger);
    }
    void Dry(int hits) {
        const Vec2 finger = DryerFingerFor(Marker(1));
        Down(hs->tool(2).tray->position());
        MoveTimes(finger, hits);
        Up(finger);
    }
    // The finger goes onto the marker with no offset, since the comb's own picture does the
    // rubbing. The frizz starts at 248 and loses 4 a move, so 60 moves leave 8 and the 61st ends
    // the step.
    void CombFrizz(int moves) {
        Down(hs->tool(3).tray->position());
        MoveTimes(Marker(1), moves);
        Up(Marker(1));
    }
    // One sweep, for sub-steps 2 to 5. They share step 3 with the frizz rub, but here a single
    // move onto the target is enough. The target is read after the wait because it changes with
    // the sub-step.
    void DropComb() {
        ASSERT_TRUE(WaitArmed(3));
        Down(hs->tool(3).tray->position());
        Move(Target());
        Up(Target());
    }
    // Takes the piece after the last one placed, as no other can be picked up. With workDone() at
    // 1 that is piece 2. The count falls back to 0 after the third, so the same line serves both
    // series.
    void PlaceSection() {
        ASSERT_TRUE(WaitArmed(32));
        Down(At(hs->trayPiece(hs->workDone() + 1)));
        Move(Target());
        Up(Target());
    }
    void PlaceSeries() {
        for (int i = 0; i < 3; ++i) PlaceSection();
    }
    void Curl() {
        ASSERT_TRUE(WaitArmed(4));
        Down(hs->tool(4).tray->position());
        Move(CurlerFingerFor(Target()));
        Up(CurlerFingerFor(Target()));
    }
    // On the curler, 20 below where it hangs, then `moves` moves up and down.
    void Pull(int moves) {
        ASSERT_TRUE(WaitArmed(33, 5));
        // Read after the wait, because the curler travels to its side of the head before step 33
        // is armed. A grip taken earlier would miss it.
        const Vec2 grip = hs->tool(4).hand->position() - Vec2{0, 20};
        Down(grip);
        // Alternates between the grip and 60 below it. The step counts moves rather than distance,
        // so `moves` is exactly what is added to the count.
        for (int i = 0; i < moves; ++i) Move(grip - Vec2{0, float(i % 2 ? 60 : 0)});
        Up(grip);
    }
    void FinalComb(int moves) {
        ASSERT_TRUE(WaitArmed(5));
        Down(hs->tool(5).tray->position());
        MoveTimes(Marker(1), moves);
        Up(Marker(1));
    }

    // Every step up to the last, with the counts the scene asks for.
    void PlayUpToFinalComb(int style) {
        PickStyle(style);
        ASSERT_TRUE(WaitArmed(1));
        Spray(63);
        ASSERT_TRUE(WaitArmed(2));
        Dry(63);
        ASSERT_TRUE(WaitArmed(3));
        CombFrizz(61);
        // Sweep 2 brings the first series of sections and sweep 3 follows it; sweep 4 brings the
        // second series and sweep 5 follows that. The two calls in the middle are therefore sweeps
        // 3 and 4, with no section between them.
        DropComb();
        PlaceSeries();
        DropComb();
        DropComb();
        PlaceSeries();
        DropComb();
        Curl();
        // One call for each side of the head: the first takes the count from 0 to 100 on the
        // right, the second from 100 to 200 on the left.
        Pull(100);
        Pull(100);
    }
    void PlayAll(int style) {
        PlayUpToFinalComb(style);
        FinalComb(100);
    }

    GirlHairStyle* hs = nullptr;
};

// ---- the whole scene --------------------------------------------------------------------------------

TEST(GirlHairStyle, PlaysFromTheLoadingScreenToTheCelebrationAndNextLeadsToMakeUp) {
    GirlHairStyleRun run(3, true);
    ASSERT_NE(run.hs, nullptr);
    run.PlayAll(4);
    EXPECT_EQ(run.State(5), kStepDone);
    for (int n : {1, 2, 3, 4, 5, 31, 32, 33}) EXPECT_EQ(run.State(n), kStepDone) << n;

    // The Next button comes in 2 s after the final comb is home (0.5 s), then slides 0.3 s.
    run.gh.advance(2.4);
    // x = 100000 is where the scene parks nodes that are not in use. At 2.4 s the button must
    // still be there, as it is due at 0.5 + 2 = 2.5 s and would finish its slide at about 2.8 s,
    // inside the 0.6 s allowed next.
    EXPECT_EQ(run.hs->nextButton()->position().x, 100000);
    ASSERT_TRUE(run.gh.runUntil([&] { return run.hs->nextButton()->position().x < 701; }, 0.6));
    // Longer than the 0.3 s slide, so the button is at rest when its position is read for the tap.
    run.gh.advance(0.35);
    run.Tap(run.hs->nextButton()->position());
    EXPECT_EQ(LEVEL, 7);
    ASSERT_TRUE(run.gh.runUntilScene("LoadingScreen", 1.1));
    const char* next = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(next, "MakeUp");
    // The name of the next scene is checked in any case, but it is opened only if a factory is
    // registered for it in this build.
    if (FindSceneFactory(next)) {
        EXPECT_TRUE(run.gh.runUntilScene(next, 6));
    }
}

// ---- every style, in a colour of its own -------------------------------------------------------------

class EveryStyle : public ::testing::TestWithParam<int> {};

// Range leaves out its end value, hence the + 1 to include the last style.
INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, ::testing::Range(1, ghs::kStyleCount + 1),
                         [](const auto& info) { return "Style" + std::to_string(info.param); });

TEST_P(EveryStyle, ThePickShowsOnlyAfterTheFinalCombInThePickedColour) {
    const int style = GetParam();
    // Runs through the five colours in turn: styles 1 to 5 get colours 1 to 5, style 6 gets colour
    // 1 again.
    const int colour = (style - 1) % 5 + 1;
    GirlHairStyleRun run(colour);
    EXPECT_EQ(PictureOf(run.hs->character().hair), "GHStyle_CCSetHair" + std::to_string(colour) + ".png");
    EXPECT_EQ(PictureOf(run.hs->hairOverlay()), "GHColor_Scateredhair" + std::to_string(colour) + ".png");
    run.PlayUpToFinalComb(style);
    // The pick is already stored while the hair still shows the plain curls; its own picture must
    // wait for the final comb.
    EXPECT_EQ(HairStyleNo, style);
    EXPECT_EQ(PictureOf(run.hs->character().hair), "GHStyle_CurlyHairC" + std::to_string(colour) + ".png");

    run.FinalComb(100);
    EXPECT_EQ(PictureOf(run.hs->character().hair),
              "GHStyle_SetH" + std::to_string(style) + "C" + std::to_string(colour) + ".png");
    Sprite* back = run.hs->character().backHair;
    const bool withBack = style == 2 || style == 3;
    EXPECT_EQ(back->isVisible(), withBack);
    if (withBack) {
        EXPECT_EQ(PictureOf(back), "GHStyle_SetH" + std::to_string(style) + "Bck.png");
    }
}

// ---- the style pop-up -----------------------------------------------------------------------------

TEST(GirlHairStyle, NothingAnswersBeforeThePopUpIsArmedAndThePickChangesNoPicture) {
    GirlHairStyleRun run(2);
    // Just short of the arming: the pop-up must still be locked at 1.85 s and armed within the
    // following 0.2 s. The taps in between must leave neither a style chosen nor a tool taken.
    run.gh.advance(1.85);
    EXPECT_EQ(run.State(31), kStepLocked);
    run.Tap(run.At(run.hs->popupBox(5)));
    run.Tap(run.hs->tool(1).tray->position());
    EXPECT_EQ(HairStyleNo, 0);
    EXPECT_TRUE(run.hs->tool(1).tray->isVisible());

    ASSERT_TRUE(run.WaitArmed(31, 0.2));
    // Cleared here so that the count below covers the pick alone.
    run.gh.clearAudio();
    run.Tap(run.At(run.hs->popupBox(7)));
    EXPECT_EQ(HairStyleNo, 7);
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 0);
    EXPECT_EQ(PictureOf(run.hs->character().hair), ghs::StartHair(2));
    // The box pulses 0.65 -> 0.55 -> 0.65 in 0.2 s; the frame closes and step 1 comes 1.1 s after.
    Sprite* box = run.hs->popupBox(7);
    // The limits sit 0.001 inside 0.55 and 0.65, so float rounding or a frame that falls beside
    // the turning point does not fail the test.
    EXPECT_TRUE(run.gh.runUntil([&] { return box->scaleX() < 0.551f; }, 0.1));
    EXPECT_TRUE(run.gh.runUntil([&] { return box->scaleX() > 0.649f; }, 0.11));
    ASSERT_TRUE(run.WaitArmed(1, 2.2));
    EXPECT_EQ(run.hs->popupFrame()->scaleX(), 0);
    // 1070 is the height of the panel in view; 1370 is its place out of view.
    EXPECT_EQ(run.hs->progressPanel()->position().y, 1070);
}

// ---- spray, dryer and frizz --------------------------------------------------------------------------

TEST(GirlHairStyle, SprayWetsEveryPatchPerMarkerAndAReleaseKeepsItsProgress) {
    GirlHairStyleRun run;
    run.PickStyle(1);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(30);
    EXPECT_EQ(run.State(1), kStepReleased);
    // 30 hits at 4 each make 120, on all six patches although the nozzle met only marker 1. The
    // bar's 48 % is 120 out of 250.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(run.hs->wetPatch(i)->opacity(), 120) << i;
    EXPECT_NEAR(run.Bar(), 48, 0.01);
    // Home with its frames stopped, the eyes open again and the spray off.
    EXPECT_FALSE(run.hs->character().closedEyes->isVisible());
    EXPECT_EQ(PictureOf(run.hs->tool(1).hand), "Beard_Utool1.png");

    ASSERT_TRUE(run.WaitArmed(1, 1));
    EXPECT_EQ(run.hs->tool(1).hand->position().x, 100000);
    // A probe between the markers does nothing.
    run.Down(run.hs->tool(1).tray->position());
    run.MoveTimes(run.SprayFingerFor({380, 520}), 5);
    EXPECT_EQ(run.hs->wetPatch(1)->opacity(), 120);
    // 62 hits bring the patches to 248, the 63rd ends the step.
    run.MoveTimes(run.SprayFingerFor(run.Marker(2)), 32);
    // 30 earlier hits and 32 here make 62, or 248 of opacity. Hits on marker 2 add to the progress
    // made on marker 1, so there is one total and not one per marker.
    EXPECT_EQ(run.State(1), kStepInHand);
    EXPECT_EQ(run.hs->wetPatch(6)->opacity(), 248);
    run.Move(run.SprayFingerFor(run.Marker(2)));
    EXPECT_EQ(run.State(1), kStepDone);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(run.hs->wetPatch(i)->opacity(), 255) << i;
    EXPECT_EQ(run.Bar(), 100);
    run.Up(run.Marker(2));
    // Finishing a step does not arm the next at once; step 2 stays locked at the lift and follows
    // within 1.7 s.
    EXPECT_EQ(run.State(2), kStepLocked);
    ASSERT_TRUE(run.WaitArmed(2, 1.7));
}

TEST(GirlHairStyle, AMoveOverTwoMarkersCountsBothAndCompletesOnce) {
    GirlHairStyleRun run;
    // A fixture where the nozzle meets markers 1 and 2 at once.
    run.hs->rubMarker(2)->setPosition(run.Marker(1) + Vec2{0, 10});
    run.PickStyle(1);
    ASSERT_TRUE(run.WaitArmed(1));
    const Vec2 finger = run.SprayFingerFor(run.Marker(1));
    run.Down(run.hs->tool(1).tray->position());
    run.Move(finger);
    // Two markers under the nozzle give 4 each, so a single move adds 8, and 31 moves reach 248.
    EXPECT_EQ(run.hs->wetPatch(1)->opacity(), 8);
    run.MoveTimes(finger, 30);  // 244, then the threshold on the first marker of the next move
    EXPECT_EQ(run.hs->wetPatch(1)->opacity(), 248);
    run.Move(finger);
    EXPECT_EQ(run.State(1), kStepDone);
    run.Up(finger);
    ASSERT_TRUE(run.WaitArmed(2, 2));
    run.gh.advance(1);
    // The last move meets the second marker after the first has already ended the step. Were that
    // to complete the step again, the hint and the panel's moves would come twice.
    EXPECT_EQ(run.Hints(), 1);
    EXPECT_EQ(run.hs->progressPanel()->position().y, 1070);  // out once, in once
}

TEST(GirlHairStyle, DryerBringsTheFrizzUpAndTheCombRubsItAwayWithoutABar) {
    GirlHairStyleRun run;
    run.PickStyle(1);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(63);
    ASSERT_TRUE(run.WaitArmed(2));
    run.Dry(62);
    // The frizz rises as the patches fade: 62 hits bring it to 62 x 4 = 248 and take the patches
    // from 255 down to 7.
    EXPECT_EQ(run.hs->hairOverlay()->opacity(), 248);
    EXPECT_EQ(run.hs->wetPatch(3)->opacity(), 7);
    ASSERT_TRUE(run.WaitArmed(2, 1));
    run.Dry(1);
    EXPECT_EQ(run.State(2), kStepDone);
    EXPECT_EQ(run.hs->wetPatch(3)->opacity(), 0);

    ASSERT_TRUE(run.WaitArmed(3, 1.1));
    run.gh.advance(1);
    EXPECT_EQ(run.hs->progressPanel()->position().y, 1370);  // out of view until the curler
    // The frizz comb reacts where its own picture meets a marker, not on the target area.
    run.Down(run.hs->tool(3).tray->position());
    // A spot where the comb's picture meets no marker; the frizz must not change and the rub sound
    // must stay off.
    run.MoveTimes(run.Target() + Vec2{0, 150}, 3);
    EXPECT_EQ(run.hs->hairOverlay()->opacity(), 248);
    EXPECT_FALSE(run.hs->rubSoundOn());
    run.MoveTimes(run.Marker(1), 60);
    EXPECT_EQ(run.hs->hairOverlay()->opacity(), 8);
    EXPECT_TRUE(run.hs->rubSoundOn());
    run.Move(run.Marker(1));
    EXPECT_EQ(run.State(3), kStepDone);
    EXPECT_EQ(run.hs->hairOverlay()->opacity(), 0);
    EXPECT_FALSE(run.hs->rubSoundOn());
    // Still 1 when the rub ends; it has become 2 by the time the comb is armed again.
    EXPECT_EQ(run.hs->combSubStep(), 1);
    ASSERT_TRUE(run.WaitArmed(3, 1.1));
    EXPECT_EQ(run.hs->combSubStep(), 2);
}

// ---- the comb's sweeps and the hair sections ------------------------------------------------------------

struct SweepRow {
    int subStep;
    Vec2 target;
    bool mirrored;
    float rotation;
    int hairStage;
    const char* backHair;
    const char* extraBackHair;  // "" hidden
};

// The rows are played in one run, since each sweep can be reached only through the ones before it.
TEST(GirlHairStyle, EachSweepPosesTheCombAndGivesTheHairItsStage) {
    const SweepRow rows[] = {
        {2, {476, 597}, false, -25, 1, "GHStyle_Step1Bck.png", "GHStyle_Step1BckE.png"},
        {3, {538, 643}, true, -25, 2, "Cmn_GirlHairBck0.png", ""},
        {4, {282, 612}, true, -25, 3, "GHStyle_Step3Bck.png", "GHStyle_Step3BckE.png"},
        {5, {248, 635}, true, -35, 4, "Cmn_GirlHairBck0.png", ""},
    };
    GirlHairStyleRun run(5);
    run.PickStyle(1);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(63);
    ASSERT_TRUE(run.WaitArmed(2));
    run.Dry(63);
    ASSERT_TRUE(run.WaitArmed(3));
    run.CombFrizz(61);
    for (const SweepRow& row : rows) {
        SCOPED_TRACE(row.subStep);
        ASSERT_TRUE(run.WaitArmed(3));
        ASSERT_EQ(run.hs->combSubStep(), row.subStep);
        EXPECT_POINT(run.Target(), row.target.x, row.target.y);
        Sprite* comb = run.hs->tool(3).hand;
        run.Down(run.hs->tool(3).tray->position());
        // The pose is given when the comb is picked up, so it is checked before the finger moves.
        EXPECT_EQ(comb->isFlippedX(), row.mirrored);
        EXPECT_EQ(comb->rotation(), row.rotation);
        run.Move(run.Target());
        EXPECT_EQ(run.State(3), kStepDone);
        run.Up(run.Target());
        run.gh.advance(2.1);  // the longest sweep is 2 s
        EXPECT_EQ(PictureOf(run.hs->character().hair),
                  "GHStyle_C5Step" + std::to_string(row.hairStage) + ".png");
        EXPECT_EQ(PictureOf(run.hs->character().backHair), row.backHair);
        const bool extra = *row.extraBackHair != '\0';
        EXPECT_EQ(run.hs->extraBackHair()->isVisible(), extra);
        if (extra) {
            EXPECT_EQ(PictureOf(run.hs->extraBackHair()), row.extraBackHair);
        }
        EXPECT_EQ(PictureOf(comb), "HStyle_Utool4.png");
        // After sweeps 2 and 4 the scene waits for three sections. Without them the comb would not
        // be armed for the next row.
        if (row.subStep == 2 || row.subStep == 4) run.PlaceSeries();
    }
    ASSERT_TRUE(run.WaitArmed(4, 4));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(run.hs->headSection(i)->position().x, 100000) << i;
    EXPECT_EQ(run.hs->tool(1).tray->position().y, 252 - 500);
    EXPECT_EQ(run.hs->tool(4).tray->position().y, 193);
}

TEST(GirlHairStyle, OnlyTheNextPieceCanBeTakenAndADroppedPieceFliesBack) {
    GirlHairStyleRun run;
    run.PickStyle(1);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(63);
    ASSERT_TRUE(run.WaitArmed(2));
    run.Dry(63);
    ASSERT_TRUE(run.WaitArmed(3));
    run.CombFrizz(61);
    run.DropComb();
    ASSERT_TRUE(run.WaitArmed(32, 4));
    EXPECT_POINT(run.Target(), 515, 624);

    // Piece 2 lies apart from piece 1 only at its top edge.
    const Vec2 piece2Only = run.At(run.hs->trayPiece(2)) + Vec2{0, -55};
    // Checks the test's own premise: the point must miss piece 1, or the tap would prove nothing
    // about piece 2. A bounding box is in the parent's space, so the point goes from the layer to
    // the world and then into the tray.
    ASSERT_FALSE(run.hs->trayPiece(1)->boundingBox().contains(
        run.hs->sideTray()->convertToNodeSpace(run.hs->convertToWorldSpace(piece2Only))));
    run.Tap(piece2Only);
    EXPECT_EQ(run.State(32), kStepArmed);
    EXPECT_TRUE(run.hs->trayPiece(2)->isVisible());

    // Taken and let go away from the head: back to its piece, armed again with its hint.
    const Vec2 piece1 = run.At(run.hs->trayPiece(1));
    run.Down(piece1);
    EXPECT_FALSE(run.hs->trayPiece(1)->isVisible());
    EXPECT_TRUE(run.hs->handSection()->isFlippedX());
    run.Move({300, 300});
    run.Up({300, 300});
    EXPECT_EQ(run.State(32), kStepReleased);
    ASSERT_TRUE(run.WaitArmed(32, 0.6));
    EXPECT_TRUE(run.hs->trayPiece(1)->isVisible());
    EXPECT_EQ(run.hs->handSection()->position().x, 100000);
    EXPECT_EQ(run.Hints(), 1);

    // Placed: it lands on head section 1, which shows; the next piece is armed only after that.
    run.Down(piece1);
    run.Move(run.Target());
    // The move onto the target places the piece; it is counted before any lift.
    EXPECT_EQ(run.hs->workDone(), 1);
    // The flight to the head takes between 0.45 and 0.55 s. A tap on piece 2 during it must leave
    // the step done, not take the piece.
    run.gh.advance(0.45);
    EXPECT_FALSE(run.hs->headSection(1)->isVisible());
    run.Tap(run.At(run.hs->trayPiece(2)));
    EXPECT_EQ(run.State(32), kStepDone);
    run.gh.advance(0.1);
    EXPECT_TRUE(run.hs->headSection(1)->isVisible());
    EXPECT_EQ(run.hs->headSection(1)->tag(), 1);
    EXPECT_TRUE(run.hs->headSection(1)->isFlippedX());
    ASSERT_TRUE(run.WaitArmed(32, 0.2));
    run.PlaceSection();
    run.PlaceSection();

    // The series ends: the tray slides out to the left and the comb comes back for sub-step 3.
    run.gh.advance(0.6);
    // The count is back at 0 after the third piece, which lets the second series begin at piece 1.
    EXPECT_EQ(run.hs->workDone(), 0);
    EXPECT_EQ(run.hs->combSubStep(), 3);
    run.gh.advance(0.6);
    EXPECT_POINT(run.hs->sideTray()->position(), -337, 444);
    // Sweeps 3 and 4; the second of them opens the next series.
    run.DropComb();
    run.DropComb();
    ASSERT_TRUE(run.WaitArmed(32, 4));
    // The second series: pieces back, tags reset, the tray in from the right, sections unmirrored.
    EXPECT_POINT(run.hs->sideTray()->position(), 600, 395);
    EXPECT_POINT(run.Target(), 248, 635);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(run.hs->trayPiece(i)->isVisible()) << i;
        EXPECT_EQ(run.hs->headSection(i)->tag(), 0) << i;
        EXPECT_FALSE(run.hs->headSection(i)->isFlippedX()) << i;
    }
    run.Down(run.At(run.hs->trayPiece(1)));
    EXPECT_FALSE(run.hs->handSection()->isFlippedX());
    run.Move(run.Target());
    run.Up(run.Target());
    run.PlaceSection();
    run.PlaceSection();
    run.gh.advance(1.1);
    EXPECT_EQ(run.hs->combSubStep(), 5);
    EXPECT_POINT(run.hs->sideTray()->position(), 1100, 395);
}

// ---- released early ----------------------------------------------------------------------------------

TEST(GirlHairStyle, EveryToolLetGoFliesHomeKeepsItsProgressAndIsArmedAgain) {
    GirlHairStyleRun run;
    // Call it straight after the lift, because it first expects the released state and then runs
    // time until the tool is home and armed. It does not pick the tool up again; the caller does.
    auto letGoAndRetake = [&](int n) {
        EXPECT_EQ(run.State(n), kStepReleased) << n;
        EXPECT_EQ(run.LoopsPlaying(), 0) << n;
        EXPECT_FALSE(run.hs->rubSoundOn()) << n;
        if (n == 2) {
            EXPECT_FALSE(run.hs->character().closedEyes->isVisible());  // the blink starts again open
        }
        ASSERT_TRUE(run.WaitArmed(n, 0.6)) << n;
        EXPECT_EQ(run.hs->tool(n).hand->position().x, 100000) << n;
        EXPECT_TRUE(run.hs->tool(n).tray->isVisible()) << n;
        EXPECT_EQ(run.Hints(), 1) << n;
    };
    run.PickStyle(1);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(63);
    ASSERT_TRUE(run.WaitArmed(2));
    run.Dry(40);
    EXPECT_EQ(run.LoopsPlaying(), 0);
    letGoAndRetake(2);
    EXPECT_EQ(run.hs->hairOverlay()->opacity(), 160);
    EXPECT_NEAR(run.Bar(), 64, 0.01);
    // 40 + 23 = 63 hits, so the dryer finishes only if the first 40 were kept. The comb below does
    // the same with 20 + 41 and the final comb with 57 + 43.
    run.Dry(23);
    ASSERT_TRUE(run.WaitArmed(3));

    run.CombFrizz(20);
    letGoAndRetake(3);
    // 20 moves at 4 each take the frizz from 248 to 168.
    EXPECT_EQ(run.hs->hairOverlay()->opacity(), 168);
    run.CombFrizz(41);
    EXPECT_EQ(run.State(3), kStepDone);
    run.DropComb();
    run.PlaceSeries();
    run.DropComb();
    run.DropComb();
    run.PlaceSeries();
    run.DropComb();

    // The curler and its cover go home together.
    ASSERT_TRUE(run.WaitArmed(4));
    run.Down(run.hs->tool(4).tray->position());
    EXPECT_FALSE(run.hs->tool(4).tray->isVisible());
    EXPECT_POINT(run.hs->curlerCover()->position(), 388, 193);
    run.Move({300, 300});
    run.Up({300, 300});
    letGoAndRetake(4);
    EXPECT_EQ(run.hs->curlerCover()->position().x, 100000);
    run.Curl();
    run.Pull(100);
    run.Pull(100);

    run.FinalComb(57);
    letGoAndRetake(5);
    EXPECT_EQ(run.hs->workDone(), 57);
    EXPECT_EQ(run.Bar(), 57);
    run.FinalComb(43);
    EXPECT_EQ(run.State(5), kStepDone);
}

// ---- the curler ---------------------------------------------------------------------------------------

TEST(GirlHairStyle, CurlerPullCountsEveryMoveWithTheCurlerHeldBetweenItsLimits) {
    GirlHairStyleRun run(4);
    run.PickStyle(6);
    ASSERT_TRUE(run.WaitArmed(1));
    run.Spray(63);
    ASSERT_TRUE(run.WaitArmed(2));
    run.Dry(63);
    ASSERT_TRUE(run.WaitArmed(3));
    run.CombFrizz(61);
    run.DropComb();
    run.PlaceSeries();
    run.DropComb();
    run.DropComb();
    run.PlaceSeries();
    run.DropComb();
    run.Curl();
    ASSERT_TRUE(run.WaitArmed(33, 1));
    Sprite* curler = run.hs->tool(4).hand;
    Sprite* cover = run.hs->curlerCover();
    EXPECT_POINT(curler->position(), 590, 590);
    EXPECT_POINT(cover->position(), 590, 590);
    EXPECT_TRUE(run.hs->curlCopy()->isVisible());
    EXPECT_EQ(PictureOf(run.hs->curlCopy()), ghs::StepHair(4, 4));

    // Moves with no travel count too, and the curler keeps its x between 323 and 598.
    const Vec2 grip{590, 575};
    run.Down(grip);
    EXPECT_EQ(run.State(33), kStepInHand);
    // The curler jumps to the finger's height on the touch itself. The touch is not counted, as
    // the ten moves that follow give exactly 10.
    EXPECT_EQ(curler->position().y, 575);
    run.MoveTimes(grip, 10);
    EXPECT_EQ(run.hs->workDone(), 10);
    // Only the height follows the finger, held between 323 and 598: 900 gives 598 and 100 gives
    // 323, while x stays at 590 wherever the finger goes. Moves beyond the limits still count.
    run.Move({100, 900});
    EXPECT_POINT(curler->position(), 590, 598);
    EXPECT_POINT(cover->position(), 590, 598);
    run.Move({700, 100});
    EXPECT_POINT(curler->position(), 590, 323);
    EXPECT_EQ(run.hs->workDone(), 12);
    EXPECT_EQ(run.Bar(), 12);

    // A release leaves the curler where it is and keeps the count.
    run.Up({700, 100});
    // Armed at once, unlike the tools that first fly home, because the curler stays in the hair.
    EXPECT_EQ(run.State(33), kStepArmed);
    EXPECT_EQ(run.Hints(), 1);
    EXPECT_POINT(curler->position(), 590, 323);
    run.Down({590, 310});
    // 12 + 87 = 99, one short of the side's end, so the step is still in hand and the next move
    // finishes it.
    run.MoveTimes({590, 400}, 87);
    EXPECT_EQ(run.State(33), kStepInHand);
    run.Move({590, 400});
    // The right side is done at 100: mirrored, over to the left, the count goes on.
    EXPECT_EQ(run.State(33), kStepDone);
    EXPECT_FALSE(run.hs->curlCopy()->isVisible());
    EXPECT_TRUE(curler->isFlippedX());
    EXPECT_TRUE(cover->isFlippedX());
    // The finger is still down, but a move after the side is done must not be counted, or the left
    // side would start ahead.
    run.Move({590, 450});
    EXPECT_EQ(run.hs->workDone(), 100);
    run.Up({590, 450});
    ASSERT_TRUE(run.WaitArmed(33, 0.7));
    EXPECT_POINT(curler->position(), 140, 590);
    EXPECT_TRUE(run.hs->curlCopy()->isVisible());

    // During the left side the bar stays full.
    run.Down({140, 570});
    run.MoveTimes({140, 500}, 50);
    EXPECT_EQ(run.hs->workDone(), 150);
    // The count runs on to 150 while the bar stays at its 100.
    EXPECT_EQ(run.Bar(), 100);
    run.MoveTimes({140, 500}, 50);
    EXPECT_EQ(run.State(33), kStepDone);
    // The count is cleared at 200, since the final comb uses the same counter and shows it on the
    // bar.
    EXPECT_EQ(run.hs->workDone(), 0);
    EXPECT_EQ(PictureOf(run.hs->character().hair), ghs::CurlyHair(4));
    run.Up({140, 500});
    ASSERT_TRUE(run.WaitArmed(5, 4));
    EXPECT_EQ(curler->position().x, 100000);
    EXPECT_EQ(cover->position().x, 100000);
    EXPECT_EQ(run.hs->tool(4).tray->position().y, 193 - 500);
    EXPECT_EQ(run.hs->tool(5).tray->position().y, 200);
    EXPECT_EQ(run.hs->progressPanel()->position().y, 1070);
}

}  // namespace
