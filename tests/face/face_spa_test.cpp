// The face spa of both characters played through touches on the headless engine. Every point is
// read from the scene's nodes at run time, the way a child follows the hint.
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "face/BoyFaceSpa.h"
#include "face/GirlFaceSpa.h"
#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/support/game/ActivityDriver.h"

namespace {

using eng::Node;
using eng::Vec2;

// Plays the spa for the boy (false) or the girl (true). OwnGame comes before ActivityDriver in the
// base list because bases are built in that order and the driver is given ownGame. Each Play
// helper waits for its step to arm, then carries it to the end, so the helpers must be called in
// the order of the steps. Steps 1 to 12 are the main ones, 31 takes the eye patches off and 32
// chooses a pack in the pop-up.
class FaceSpaTest : public ::testing::TestWithParam<bool>,
                    public gametest::OwnGame,
                    public gametest::ActivityDriver {
  protected:
    FaceSpaTest() : ActivityDriver(ownGame) {}
    bool girl() const { return GetParam(); }

    void Open() {
        gh.open(girl() ? &GirlFaceSpa::createScene : &BoyFaceSpa::createScene);
        Attach();
    }
    // Takes whatever spa is now running and hands it to the driver. Needed after every scene
    // change, whether the scene was opened directly or reached through the loading screen.
    void Attach() {
        spa = dynamic_cast<FaceSpa*>(gh.layer());
        Drive(spa);
        ASSERT_NE(spa, nullptr);
    }

    // Hides the driver's version, which returns a bool, and turns a timeout into a fatal failure.
    // The assertion leaves only this helper, so the calling code goes on after a failure.
    void WaitArmed(int n, double timeout = 20) { ASSERT_TRUE(ActivityDriver::WaitArmed(n, timeout)); }

    // Finger points that put each tool's working part where it must be.
    Vec2 TweezerFingerFor(const Node* hair) const { return At(hair) + Vec2{70, -70}; }
    // The extractor works 150 above the finger, so the finger goes 150 below the pimple: for a
    // pimple at (300, 600) it is (300, 450). The tweezers work 70 to the left of the finger and 70
    // above it.
    Vec2 ExtractorFingerFor(const Node* pimple) const { return At(pimple) - Vec2{0, 150}; }

    void PlayPluck() {
        WaitArmed(1);
        Down(spa->tweezer().tray->position());
        PluckAll();
        Up(TweezerFingerFor(spa->browHair(8)));
    }
    // A move at a hair may take a neighbour that comes first; move there until that hair is gone.
    void PluckAll(int upTo = 8) {
        // Opacity 255 marks a hair still in place. The step state has to be tested too, because
        // workDone falls back to 0 when the eighth hair completes the step and would then stay
        // below upTo.
        for (int i = 1; i <= 8 && spa->workDone() < upTo && spa->StepState(1) == kStepInHand; ++i)
            while (spa->browHair(i)->opacity() == 255 && spa->workDone() < upTo)
                Move(TweezerFingerFor(spa->browHair(i)));
    }
    void PlacePatch() {
        WaitArmed(2);
        Down(spa->patchTool().tray->position());
        Move(Target());
        Up(Target());
    }
    void PlayPatches() {
        // The same call serves both eyes, as Target() moves to the second eye once the first patch
        // has made contact.
        PlacePatch();
        PlacePatch();
    }
    void PlayPatchOff() {
        // The first wait is the long one, about 6.2 s after the second patch. The next arming
        // comes 0.2 s after the first tap.
        WaitArmed(31, 10);
        Tap(Target());
        WaitArmed(31);
        Tap(Target());
    }
    void PlayPimples() {
        WaitArmed(3);
        Down(spa->extractor().tray->position());
        // One move takes one pimple at most, so each of the five gets its own.
        for (int i = 1; i <= 5; ++i) Move(ExtractorFingerFor(spa->pimple(i)));
        Up(ExtractorFingerFor(spa->pimple(5)));
    }
    void PlayPack(int box) {
        WaitArmed(4);
        // Opens the pop-up, which is step 4. Choosing a box in it is step 32 and arms separately
        // once the pop-up is there.
        Tap(spa->packBox()->position());
        WaitArmed(32);
        Tap(At(spa->popupBox(box)));
    }
    // Step 5 arms once for each pad. k picks the pad on the plate, while the place on the face
    // follows from how many are already on.
    void PlacePad(int k) {
        WaitArmed(5);
        Down(At(spa->platePad(k)));
        Move(Target());
        Up(Target());
    }
    void PlayPads() {
        PlacePad(1);
        PlacePad(2);
    }
    void PlaySteam() {
        WaitArmed(6);
        // The steamer's picture is held 40 above the finger, so this puts it on the target. The
        // probe stays at the finger itself, 40 below.
        const Vec2 finger = Target() - Vec2{0, 40};
        Down(spa->steamer().tray->position());
        MoveStill(finger, 100);
        Up(finger);
    }
    void PlaySponge() {
        WaitArmed(7, 15);
        Down(spa->sponge().tray->position());
        // 123 moves wipe 2 of the mask's opacity each, 255 - 246 = 9, and the 124th ends the step.
        MoveStill(Target(), 124);
        Up(Target());
    }
    void PlayShower() {
        WaitArmed(8);
        // The probe is 170 above the finger. 50 moves bring out ten drops, one for every fifth
        // move.
        const Vec2 finger = Target() - Vec2{0, 170};
        Down(spa->shower().tray->position());
        MoveStill(finger, 50);
        Up(finger);
    }
    void PlayTowel() {
        WaitArmed(9);
        Down(spa->towel().tray->position());
        // One move can dry several drops, so hidden ones are skipped, and the loop ends as soon as
        // the tenth has finished the step.
        for (int i = 1; i <= 10 && spa->StepState(9) == kStepInHand; ++i)
            if (spa->waterDrop(i)->isVisible()) Move(spa->waterDrop(i)->position());
        Up(spa->towel().tray->position());
    }
    void PlayGelTaps() {
        // The tube (step 10) and the spot on the face (step 11) take turns, once for each blob.
        for (int round = 0; round < 2; ++round) {
            WaitArmed(10);
            Tap(Target());
            WaitArmed(11);
            Tap(Target());
        }
    }
    void PlayRub() {
        WaitArmed(12);
        for (int i = 1; i <= 2; ++i) {
            const Vec2 spot = spa->rubMarker(i)->position();
            Down(spot);
            // Each rub takes 4 off the blob's opacity. After 62 rubs 255 - 248 = 7 is left, and
            // the 63rd finishes the blob.
            MoveStill(spot, 63);
            Up(spot);
            // Only the first blob is followed by another arming. After the second the step stays
            // done and a wait would time out.
            if (i == 1) WaitArmed(12);
        }
    }
    void PlayThroughSteam() {
        PlayPluck();
        PlayPatches();
        PlayPatchOff();
        PlayPimples();
        PlayPack(2);
        PlayPads();
        PlaySteam();
    }

    // Null until Open or Attach has run, so each test calls one of them first. The scene owns the
    // node.
    FaceSpa* spa = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BothCharacters, FaceSpaTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Girl" : "Boy"; });

TEST_P(FaceSpaTest, PlaysFromTheLoadingScreenToTheCelebrationAndNextLeadsToLevel3) {
    gh.launchAt(girl() ? 2 : 1, 2);
    const char* name = girl() ? "GirlFaceSpa" : "BoyFaceSpa";
    ASSERT_TRUE(gh.runUntilScene(name, 7));
    Attach();
    EXPECT_EQ(spa->StepState(1), kStepLocked);

    PlayThroughSteam();
    PlaySponge();
    PlayShower();
    PlayTowel();
    PlayGelTaps();
    PlayRub();
    EXPECT_EQ(spa->StepState(12), kStepDone);
    // The button slides in from the right, and x below 701 means it has all but reached its place
    // at 700.
    ASSERT_TRUE(gh.runUntil([&] { return spa->nextButton()->position().x < 701; }, 3));
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 31, 32})
        EXPECT_EQ(spa->StepState(n), kStepDone) << n;
    gh.advance(0.35);
    Tap(spa->nextButton()->position());
    EXPECT_EQ(LEVEL, 3);
    ASSERT_TRUE(gh.runUntilScene("LoadingScreen", 1.1));
    const char* next = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(next, girl() ? "GirlHairSpa" : "BoyBeardStyle");
    // A scene without a registered factory cannot be started, so the test waits only for one that
    // has it.
    if (FindSceneFactory(next)) {
        EXPECT_TRUE(gh.runUntilScene(next, 6));
    }
}

TEST_P(FaceSpaTest, TweezerPlucksOneHairPerMoveAndAReleaseKeepsTheCount) {
    Open();
    WaitArmed(1);
    Down(spa->tweezer().tray->position());
    // Two hairs close enough for one probe to meet both: one per move all the same.
    const int a = girl() ? 1 : 3, b = girl() ? 2 : 4;
    // Midway between the two hairs, moved by the finger offset so that the tweezers' tip and not
    // the finger lies there.
    const Vec2 between = (At(spa->browHair(a)) + At(spa->browHair(b))) * 0.5f + Vec2{70, -70};
    Move(between);
    EXPECT_EQ(spa->workDone(), 1);
    Move(between);
    EXPECT_EQ(spa->workDone(), 2);
    // Whether a third hair lies within reach of this point is left open. The rule is only that a
    // move adds at most one.
    for (int i = 0; i < 3; ++i) {
        const int before = spa->workDone();
        Move(between);
        EXPECT_LE(spa->workDone(), before + 1);
    }
    // Counts the hairs that have changed and compares with workDone, so a hair counted twice or
    // missed shows up.
    int plucked = 0;
    for (int i = 1; i <= 8; ++i) plucked += spa->browHair(i)->opacity() != 255;
    EXPECT_EQ(spa->workDone(), plucked);  // each hair counted once
    PluckAll(5);
    EXPECT_EQ(spa->workDone(), 5);
    // Letting go early releases the tool. The step arms again with the tweezers turned back to 0
    // and the five plucked hairs still gone.
    Up({400, 400});
    EXPECT_EQ(spa->StepState(1), kStepReleased);
    WaitArmed(1);
    EXPECT_EQ(spa->tweezer().hand->rotation(), 0);
    EXPECT_EQ(spa->workDone(), 5);
    plucked = 0;
    for (int i = 1; i <= 8; ++i) plucked += spa->browHair(i)->opacity() != 255;
    EXPECT_EQ(plucked, 5);

    Down(spa->tweezer().tray->position());
    PluckAll();
    EXPECT_EQ(spa->StepState(1), kStepDone);
    // The counter is shared by the steps and is cleared when one completes, so 0 here means
    // finished, not untouched.
    EXPECT_EQ(spa->workDone(), 0);
}

TEST_P(FaceSpaTest, OnlyTheFirstArmedStepsToolCanBeTaken) {
    Open();
    Tap(spa->tweezer().tray->position());  // step 1 not armed yet
    EXPECT_EQ(spa->StepState(1), kStepLocked);
    WaitArmed(1);
    gh.clearAudio();
    Tap(spa->patchTool().tray->position());  // a later step's tool
    Tap(spa->extractor().tray->position());
    // Taking a tool would play this sound, so its absence shows that both taps were refused.
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    EXPECT_EQ(spa->StepState(1), kStepArmed);
    PlayPluck();
    WaitArmed(2);
    Tap(spa->tweezer().tray->position());  // a done step's tool
    EXPECT_EQ(spa->StepState(1), kStepDone);
    EXPECT_EQ(spa->StepState(2), kStepArmed);
}

TEST_P(FaceSpaTest, APluckDuringTheTweezersTurnLeavesTheTurnRunning) {
    Open();
    WaitArmed(1);
    Down(spa->tweezer().tray->position());
    Move(TweezerFingerFor(spa->browHair(1)));  // 1/60 s after the take
    EXPECT_EQ(spa->tweezer().hand->file(), "FSpa_Utool1_1.png");
    // The pluck's picture change and the turn run side by side. After 0.3 s the turn must have
    // reached its full 45 degrees and the picture must be back.
    gh.advance(0.3);
    EXPECT_NEAR(spa->tweezer().hand->rotation(), 45, 0.01);
    EXPECT_EQ(spa->tweezer().hand->file(), "FSpa_Utool1.png");
}

TEST_P(FaceSpaTest, PatchesGoOnUnderTheEyesEvenWhenTheBoxIsRetakenDuringThePlacing) {
    Open();
    PlayPluck();
    WaitArmed(2);
    Down(spa->patchTool().tray->position());
    Move(Target());
    Up(Target());
    // Contact with the eye ends the first placing, not the lift of the finger.
    EXPECT_EQ(spa->StepState(2), kStepArmed);  // the second patch at once
    gh.advance(0.05);
    Down(spa->patchTool().tray->position());  // the first is still flying to the face
    // Taking the box again puts the first patch on the face at once, although its flight is not
    // over. Without that the retake would lose it, since both use the same tool.
    EXPECT_TRUE(spa->facePatch(1)->isVisible());
    EXPECT_EQ(spa->patchTool().hand->file(), "FSpa_EMarkTool2.png");
    Move(Target());
    Up(Target());
    gh.advance(0.3);
    EXPECT_TRUE(spa->facePatch(2)->isVisible());
    EXPECT_TRUE(spa->character().closedEyes->isVisible());  // shut until the patches are off
    WaitArmed(31, 7);
    Tap(Target());
    WaitArmed(31);
    Tap(Target());
    EXPECT_FALSE(spa->facePatch(1)->isVisible());
    EXPECT_FALSE(spa->facePatch(2)->isVisible());
    EXPECT_FALSE(spa->darkCircles()->isVisible());
    EXPECT_EQ(spa->workDone(), 0);
}

TEST_P(FaceSpaTest, ReleasingTheSecondPatchKeepsTheEyesClosed) {
    Open();
    PlayPluck();
    PlacePatch();
    WaitArmed(2);
    Down(spa->patchTool().tray->position());
    // Lets go away from the face without touching the target. The first patch stays on, so the
    // eyes remain shut and the target remains the second eye.
    Up({600, 800});
    WaitArmed(2);
    EXPECT_TRUE(spa->character().closedEyes->isVisible());
    const Vec2 second = girl() ? Vec2{430, 600} : Vec2{430, 590};
    EXPECT_EQ(Target(), second);
}

TEST_P(FaceSpaTest, ExtractorPressesOnePimplePerMove) {
    Open();
    PlayPluck();
    PlayPatches();
    PlayPatchOff();
    WaitArmed(3);
    gh.clearAudio();
    Down(spa->extractor().tray->position());
    // Pimples 1 and 2 are close enough for one probe to meet both markers.
    const Vec2 mid = (At(spa->pimple(1)) + At(spa->pimple(2))) * 0.5f;
    // The finger does not change place between the two moves. The first presses one pimple, and
    // the second finds the other because a pressed one no longer counts.
    Move(mid - Vec2{0, 150});
    EXPECT_EQ(spa->workDone(), 1);
    Move(mid - Vec2{0, 150});
    EXPECT_EQ(spa->workDone(), 2);
    for (int i = 3; i <= 5; ++i) Move(ExtractorFingerFor(spa->pimple(i)));
    EXPECT_EQ(spa->StepState(3), kStepDone);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(spa->pimple(i)->file(), "FSpa_CharPimple1.png");
    // Five sounds for five pimples, so none was pressed twice.
    EXPECT_EQ(gh.playCount("Cmn_PimpleBurst.mp3"), 5);
}

TEST_P(FaceSpaTest, ChosenPackShowsOnTheFaceAfterThePopupCloses) {
    Open();
    PlayPluck();
    PlayPatches();
    PlayPatchOff();
    PlayPimples();
    PlayPack(3);
    const std::string mask = std::string(girl() ? "GFSpa" : "FSpa") + "_FaceMask3.png";
    // The picture is set at the choice, but the mask stays at opacity 0 until the pop-up has
    // shrunk away.
    EXPECT_EQ(spa->faceMask()->file(), mask);
    EXPECT_EQ(spa->faceMask()->opacity(), 0);
    gh.advance(1.1);
    EXPECT_EQ(spa->popupFrame()->scale(), 0);
    EXPECT_EQ(spa->faceMask()->opacity(), 255);
    WaitArmed(5);
}

TEST_P(FaceSpaTest, PadsRetakenDuringThePlacingStillBothGoOn) {
    Open();
    PlayPluck();
    PlayPatches();
    PlayPatchOff();
    PlayPimples();
    PlayPack(1);
    PlacePad(1);
    // About 0.27 s, which is past the 0.2 s re-arming and still within the first pad's flight.
    gh.advance(0.3 - 2.0 / 60);  // plate pad 2 while pad 1 still flies (armed 0.2 s after contact)
    ASSERT_EQ(spa->StepState(5), kStepArmed);
    Down(At(spa->platePad(2)));
    EXPECT_TRUE(spa->facePad(1)->isVisible());
    Move(Target());
    Up(Target());
    gh.advance(0.6);
    EXPECT_TRUE(spa->facePad(1)->isVisible());
    EXPECT_TRUE(spa->facePad(2)->isVisible());
}

TEST_P(FaceSpaTest, SteamerFillsTheBarOnePercentPerMoveAndEndsAtAHundred) {
    Open();
    PlayPluck();
    PlayPatches();
    PlayPatchOff();
    PlayPimples();
    PlayPack(1);
    PlayPads();
    WaitArmed(6);
    EXPECT_NEAR(spa->progressPanel()->position().y, 1070, 0.01);  // came in with the second pad
    const Vec2 finger = Target() - Vec2{0, 40};
    Down(spa->steamer().tray->position());
    // 99 moves leave the bar at 99 percent with the tool still in hand. The next one completes the
    // step, stops the loop sound and sends the panel from y 1070 back out to 1370.
    MoveStill(finger, 99);
    EXPECT_FLOAT_EQ(spa->progressBar()->percentage(), 99);
    EXPECT_EQ(spa->StepState(6), kStepInHand);
    Move(finger);
    EXPECT_EQ(spa->StepState(6), kStepDone);
    EXPECT_EQ(gh.audio().state(spa->loopSoundId()), eng::RecordingAudio::State::Stopped);
    gh.advance(0.6);
    EXPECT_NEAR(spa->progressPanel()->position().y, 1370, 0.01);
    EXPECT_FLOAT_EQ(spa->progressBar()->percentage(), 0);
    // The timer clock dries the mask: pads, pimples and dust go, the mask takes its last picture.
    WaitArmed(7, 15);
    EXPECT_FALSE(spa->facePad(1)->isVisible());
    EXPECT_FALSE(spa->pimple(3)->isVisible());
    EXPECT_EQ(spa->noseDust()->opacity(), 0);
    EXPECT_EQ(spa->faceMask()->file(), std::string(girl() ? "GFSpa" : "FSpa") + "_FaceMask0.png");
}

TEST_P(FaceSpaTest, SpongeTakes123MovesThenOneAndARelaseKeepsTheMaskHalfWiped) {
    Open();
    PlayThroughSteam();
    WaitArmed(7, 15);
    Down(spa->sponge().tray->position());
    MoveStill(Target(), 60);
    // 60 moves at 2 each. The bar gains 0.8 per move, so it stands at 48.
    EXPECT_EQ(spa->faceMask()->opacity(), 255 - 120);
    Up(Target());
    EXPECT_EQ(spa->StepState(7), kStepReleased);
    WaitArmed(7);
    EXPECT_EQ(spa->faceMask()->opacity(), 135);
    EXPECT_NEAR(spa->progressBar()->percentage(), 48, 0.01);
    Down(spa->sponge().tray->position());
    // 60 + 63 = 123 moves, which leaves 255 - 246 = 9. The wipe goes on from the half-wiped mask
    // and does not start over.
    MoveStill(Target(), 63);
    EXPECT_EQ(spa->faceMask()->opacity(), 9);
    EXPECT_EQ(spa->StepState(7), kStepInHand);
    // The 124th move clears the remaining 9 in one go and ends the step.
    Move(Target());
    EXPECT_EQ(spa->StepState(7), kStepDone);
    EXPECT_EQ(spa->faceMask()->opacity(), 0);
    EXPECT_EQ(spa->spongeOverlay()->opacity(), 255);
}

TEST_P(FaceSpaTest, ShowerShowsADropEveryFifthMoveAndEndsAtTheTenth) {
    Open();
    PlayThroughSteam();
    PlaySponge();
    WaitArmed(8);
    EXPECT_EQ(Target(), girl() ? Vec2(383, 619) : Vec2(376, 571));
    const Vec2 finger = Target() - Vec2{0, 170};
    Down(spa->shower().tray->position());
    // Drop n appears on move 5n, so four moves show nothing and the fifth shows drop 1.
    MoveStill(finger, 4);
    EXPECT_FALSE(spa->waterDrop(1)->isVisible());
    Move(finger);
    EXPECT_TRUE(spa->waterDrop(1)->isVisible());
    Up(finger);  // released early: the shown drop stays
    WaitArmed(8);
    EXPECT_EQ(spa->showerMoves(), 5);
    Down(spa->shower().tray->position());
    // 5 + 44 = 49 moves, one short of the fiftieth, which shows the tenth drop and ends the step.
    MoveStill(finger, 44);
    EXPECT_EQ(spa->StepState(8), kStepInHand);
    Move(finger);
    EXPECT_EQ(spa->StepState(8), kStepDone);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(spa->waterDrop(i)->isVisible()) << i;
}

TEST_P(FaceSpaTest, TowelDriesSeveralDropsInOneMoveAndEndsAtExactlyTen) {
    Open();
    PlayThroughSteam();
    PlaySponge();
    PlayShower();
    WaitArmed(9);
    gh.clearAudio();
    Down(spa->towel().tray->position());
    // Halfway between two drops that the towel's probe can reach together. Others may be in reach
    // as well, hence at least 2 in the count below.
    const Vec2 both = (spa->waterDrop(3)->position() + spa->waterDrop(9)->position()) * 0.5f;
    Move(both);
    EXPECT_FALSE(spa->waterDrop(3)->isVisible());
    EXPECT_FALSE(spa->waterDrop(9)->isVisible());
    EXPECT_GE(spa->dropCount(), 2);
    EXPECT_EQ(gh.playCount("Common_TowelSnd.mp3"), 1);
    for (int i = 1; i <= 10; ++i)
        if (spa->waterDrop(i)->isVisible()) Move(spa->waterDrop(i)->position());
    EXPECT_EQ(spa->StepState(9), kStepDone);
    // The count is cleared on completion. Each drop must count once, or the step would end before
    // or after the tenth.
    EXPECT_EQ(spa->dropCount(), 0);
    EXPECT_FALSE(spa->rubSoundOn());
}

TEST_P(FaceSpaTest, EachGelBlobTakes63RubsAndALiftReArmsTheRub) {
    Open();
    PlayThroughSteam();
    PlaySponge();
    PlayShower();
    PlayTowel();
    PlayGelTaps();
    WaitArmed(12);
    EXPECT_EQ(spa->gelBlob(2)->scale(), 1);
    const Vec2 spot = spa->rubMarker(1)->position();
    Down(spot);
    MoveStill(spot, 30);
    Up(spot);  // a lift re-arms the rub 0.1 s later
    // Done is not final here: between a lift and the re-arming the rub also reads as done. A test
    // that needs the end of the step must look at the blobs' tags as well.
    EXPECT_EQ(spa->StepState(12), kStepDone);
    WaitArmed(12);
    Down(spot);
    // 30 + 32 = 62 rubs, so the lift has lost nothing: 255 - 62 * 4 = 7. The tag turns to 1 only
    // with the 63rd.
    MoveStill(spot, 32);
    EXPECT_EQ(spa->gelBlob(1)->opacity(), 7);
    EXPECT_NE(spa->gelBlob(1)->tag(), 1);
    Move(spot);
    EXPECT_EQ(spa->gelBlob(1)->opacity(), 0);
    EXPECT_EQ(spa->gelBlob(1)->tag(), 1);
    Up(spot);
    WaitArmed(12);
    const Vec2 spot2 = spa->rubMarker(2)->position();
    Down(spot2);
    MoveStill(spot2, 62);
    // Rubbing with the bare finger takes no tool, so the step stays armed during the work and does
    // not go to in hand.
    EXPECT_EQ(spa->StepState(12), kStepArmed);
    Move(spot2);
    EXPECT_EQ(spa->StepState(12), kStepDone);
    EXPECT_FLOAT_EQ(spa->progressBar()->percentage(), 100);
    EXPECT_EQ(spa->nextButton()->position(), kParked);
    gh.advance(2.05);
    EXPECT_NE(spa->nextButton()->position(), kParked);  // the celebration 2 s after the last rub
}

TEST_P(FaceSpaTest, GirlWearsTheCapAndTheBoyHasNone) {
    Open();
    if (girl()) {
        ASSERT_NE(spa->hairCap(), nullptr);
        EXPECT_FALSE(spa->character().hair->isVisible());
        EXPECT_FALSE(spa->character().backHair->isVisible());
    } else {
        // The boy's scene builds no cap, so code shared by both characters has to allow for null
        // here.
        EXPECT_EQ(spa->hairCap(), nullptr);
        EXPECT_TRUE(spa->character().hair->isVisible());
    }
}

// Each step arms after its chained waits, counted from the touch that ended the step before, with its
// target, rub markers and tray tool where they belong; each tool's probe sits at its offset from the
// finger. The points are the scene's own numbers, the girl's where hers differ.
TEST_P(FaceSpaTest, ArmsEveryStepAfterItsChainedWaitsWithItsTargetsAndProbes) {
    Open();
    double t0 = 0;
    // Call this right before the touch that ends a step, as armsAfter measures from the latest
    // mark.
    auto mark = [&] { t0 = gh.now(); };
    auto armsAfter = [&](int n, double expected) {
        ASSERT_TRUE(gh.runUntil([&] { return spa->StepState(n) == kStepArmed; }, 15)) << "step " << n;
        // The state is looked at once per frame, so the 0.02 s tolerance is a little more than one
        // frame of 1/60 s.
        EXPECT_NEAR(gh.now() - t0, expected, 0.02) << "step " << n;
        gh.step();
    };
    auto near = [](Vec2 got, Vec2 want, const std::string& what, float tol = 0.01f) {
        EXPECT_NEAR(got.x, want.x, tol) << what;
        EXPECT_NEAR(got.y, want.y, tol) << what;
    };
    // A point on the breathing character moves by a fraction of a pixel between the arming and now.
    auto onFace = [&](Vec2 got, const Node* n, const std::string& what) { near(got, At(n), what, 1); };
    auto targetAt = [&](Vec2 boy, Vec2 girlPoint, const std::string& what) {
        near(Target(), girl() ? girlPoint : boy, what + " target");
    };
    auto restsAt = [&](const Node* tray, Vec2 p, const std::string& what) {
        near(tray->position(), p, what);
    };
    // The probe after a move of the finger to `finger`.
    auto probeAt = [&](Vec2 finger, Vec2 offset, float scale, const std::string& what) {
        near(spa->probe()->position(), finger + offset, what + " probe");
        EXPECT_FLOAT_EQ(spa->probe()->scale(), scale) << what;
    };
    WaitArmed(1);
    restsAt(spa->tweezer().tray, {130, 208}, "tweezer");
    restsAt(spa->patchTool().tray, {384, 204}, "patch box");
    restsAt(spa->extractor().tray, {640, 206}, "extractor");
    Down(spa->tweezer().tray->position());
    const Vec2 hairFinger = TweezerFingerFor(spa->browHair(1));
    Move(hairFinger);
    probeAt(hairFinger, {-70, 70}, 0.5f, "tweezer");
    PluckAll();
    mark();
    Up(TweezerFingerFor(spa->browHair(8)));
    armsAfter(2, 1.5);
    targetAt({332, 590}, {332, 600}, "first patch");
    Down(spa->patchTool().tray->position());
    Move(Target());
    // Arms on contact, within the same move, so there is no wait to measure between the two
    // patches.
    EXPECT_EQ(spa->StepState(2), kStepArmed);  // the second patch at once
    targetAt({430, 590}, {430, 600}, "second patch");
    Up(Target());
    gh.step();
    Down(spa->patchTool().tray->position());
    Move(Target());
    mark();
    Up(Target());
    armsAfter(31, 6.2);
    targetAt({330, 580}, {330, 590}, "first patch off");
    mark();
    Tap(Target());
    armsAfter(31, 0.2);
    targetAt({430, 580}, {430, 590}, "second patch off");
    mark();
    Tap(Target());
    armsAfter(3, 0.5);
    for (int i = 1; i <= 5; ++i) {
        onFace(spa->rubMarker(i)->position(), spa->pimple(i), "marker on pimple " + std::to_string(i));
        // The pimple step borrows the rub markers at half size. They must return to scale 1
        // afterwards, since the gel rub uses the same nodes.
        EXPECT_FLOAT_EQ(spa->rubMarker(i)->scale(), 0.5f) << i;
    }
    Down(spa->extractor().tray->position());
    for (int i = 1; i <= 5; ++i) {
        const Vec2 finger = ExtractorFingerFor(spa->pimple(i));
        Move(finger);
        if (i == 1) probeAt(finger, {0, 150}, 0.3f, "extractor");
    }
    mark();
    Up(ExtractorFingerFor(spa->pimple(5)));
    EXPECT_FLOAT_EQ(spa->probe()->scale(), 1);  // back to 1 with the markers
    EXPECT_FLOAT_EQ(spa->rubMarker(1)->scale(), 1);
    armsAfter(4, 2.7);
    restsAt(spa->packBox(), {125, 209}, "pack box");
    restsAt(spa->platePad(1)->parent(), {410, 201}, "pad plate");
    restsAt(spa->steamer().tray, {655, 245}, "steamer");
    mark();
    Tap(spa->packBox()->position());
    armsAfter(32, 1.0);
    mark();
    Tap(At(spa->popupBox(3)));
    armsAfter(5, 1.5);
    onFace(Target(), spa->facePad(1), "first pad target");
    Down(At(spa->platePad(1)));
    Move(Target());
    mark();
    Up(Target());
    armsAfter(5, 0.2);
    onFace(Target(), spa->facePad(2), "second pad target");
    Down(At(spa->platePad(2)));
    Move(Target());
    mark();
    Up(Target());
    armsAfter(6, 0.51);
    targetAt({382, 580}, {382, 580}, "steamer");
    Down(spa->steamer().tray->position());
    const Vec2 steamFinger = Target() - Vec2{0, 40};
    Move(steamFinger);
    probeAt(steamFinger, {0, 0}, 1, "steamer");
    near(spa->steamer().hand->position(), steamFinger + Vec2{0, 40}, "steamer hand");
    // With the single move above this makes 100. The sponge (1 + 123) and the shower (1 + 49) are
    // counted the same way.
    MoveStill(steamFinger, 99);
    mark();
    Up(Target());
    armsAfter(7, 10.0);
    targetAt({376, 571}, {376, 571}, "sponge");
    restsAt(spa->sponge().tray, {128, 226}, "sponge bowl");
    restsAt(spa->shower().tray, {376, 208}, "shower");
    restsAt(spa->towel().tray, {646, 208}, "towel");
    Down(spa->sponge().tray->position());
    Move(Target());
    probeAt(Target(), {0, 0}, 1, "sponge");
    MoveStill(Target(), 123);
    mark();
    Up(Target());
    armsAfter(8, 1.01);
    targetAt({376, 571}, {383, 619}, "shower");
    Down(spa->shower().tray->position());
    const Vec2 showerFinger = Target() - Vec2{0, 170};
    Move(showerFinger);
    probeAt(showerFinger, {0, 170}, 1, "shower");
    MoveStill(showerFinger, 49);
    mark();
    Up(Target());
    armsAfter(9, 0.6);
    targetAt({376, 571}, {383, 619}, "towel");
    Down(spa->towel().tray->position());
    for (int i = 1; i <= 10 && spa->StepState(9) == kStepInHand; ++i) {
        Move(spa->waterDrop(i)->position());
        if (i == 1) probeAt(spa->waterDrop(1)->position(), {0, 0}, 1, "towel");
    }
    mark();
    Up(spa->towel().tray->position());
    armsAfter(10, 2.7);
    restsAt(spa->gelTube(), {384, 208}, "gel tube");
    targetAt({407, 249}, {407, 249}, "gel tube");
    for (int round = 1; round <= 2; ++round) {
        mark();
        Tap(Target());
        armsAfter(11, 0.1);
        onFace(Target(), spa->gelBlob(round), "gel spot " + std::to_string(round));
        mark();
        Tap(Target());
        // After the first blob the tube arms again. After the second the rub follows instead, 0.51
        // s from the same mark.
        if (round == 1) armsAfter(10, 0.1);
    }
    armsAfter(12, 0.51);
    near(spa->rubMarker(1)->position(), {332, 563}, "rub marker 1");
    near(spa->rubMarker(2)->position(), {428, 565}, "rub marker 2");
    Down(spa->rubMarker(1)->position());
    // Three units off the marker, to show that the probe follows the finger and does not snap to
    // the marker's centre.
    Move(spa->rubMarker(1)->position() + Vec2{3, 0});
    probeAt(spa->rubMarker(1)->position() + Vec2{3, 0}, {0, 0}, 1, "finger rub");
}

}  // namespace
