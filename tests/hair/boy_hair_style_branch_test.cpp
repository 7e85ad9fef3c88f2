// Style 11's cut in the boy's hair style: the comb pass counter's chain from 0 to 9, the trimmer
// passes, the parked comb's tap, the scissors and the powder, played through touches.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/LoadingScreen.h"
#include "shell/SceneRegistry.h"
#include "tests/hair/boy_hair_style_support.h"

namespace {

using boyhairstyletest::HairStyleRun;
using boyhairstyletest::PictureOf;
using eng::Vec2;

constexpr int kComb2 = BoyHairStyle::kSecondComb;
constexpr int kTrimmer = BoyHairStyle::kTrimmer;
constexpr int kScissors = BoyHairStyle::kScissors;
constexpr int kPowder = BoyHairStyle::kPowder;
// The tap on the parked comb is a step of its own. A comb pass arms kComb2 for the drag, then kTap
// for the tap, and the pass counter moves on at the tap, not at the drop.
constexpr int kTap = BoyHairStyle::kCombTap;

// Each test starts from an open scene with style 11 picked, the spray, dryer and first comb
// played, and the second comb waiting in the tray at counter 0. Tests that need a later counter
// play the passes before it themselves.
class BranchTest : public ::testing::Test, public HairStyleRun {
  protected:
    void SetUp() override {
        Open();
        PlayMainPath(11);
        // A fatal failure inside PlayMainPath only leaves that helper, so this wait is also what
        // catches a main path that broke off. A fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(WaitArmed(kComb2, 4));
    }
    // The sprite that is dragged, stays parked and takes the tap; the tray picture is a separate
    // node of the same tool.
    eng::Sprite* Comb() const { return scene->tool(kComb2).hand; }
    // Half a unit of slack on each axis takes up rounding and the last fraction of a move. It is
    // static because it needs nothing from the scene.
    static void ExpectNear(Vec2 a, Vec2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.5) << what;
        EXPECT_NEAR(a.y, b.y, 0.5) << what;
    }
    // The rotation in 0..360.
    static float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }
};

// One row per counter value: the step armed at it and its target, then what its pass does.
struct ChainRow {
    // Also the position in the chain: the rows are played in one game without a restart, so row n
    // is reached only by playing the n rows before it.
    int counter;
    int step;
    const char* target;  // "line", "arrow" or "fixed"
    // Read only for "fixed" rows; the others leave it at zero, and their target comes from the
    // line or from the arrow's spot.
    Vec2 fixedTarget;
    // Visibility is separate from the target. Row 4 aims at the line while it is hidden, and row 8
    // at the arrow's spot while the arrow is hidden.
    bool lineShown;
    // Checked for rows with a hidden line too, so a row that does not use the line lists the
    // picture and place left by an earlier one: rows 6 to 9 repeat row 5's.
    const char* line;
    Vec2 lineAt;  // in the character's space
    bool arrowShown;
    // comb passes only
    Vec2 park;
    // The comb's flip where it parks. The sweep has no flip column; only the flip left by the last
    // sweep is checked, after the loop.
    bool mirrored;
    float parkTurn;
    Vec2 sweepEnd;
    float sweepTurn;
    // The hair once the sweep is over. Null for the trimmer, scissors and powder rows, where it
    // must not be read: only the comb branch of the test looks at it.
    const char* hairAfter;
};

// The hair pictures run through the chain: the comb passes at 0 to 3 give S11_2 to S11_5, the
// trimmer passes S11_6 and S11_7, the comb S11_8, the scissors S11_9, and the comb pass at 8 the
// finished Cmn_BoyHair11. Adding or moving a row shifts the counter and the starting hair of all
// rows after it.
const ChainRow kChain[] = {
    {0,
     kComb2,
     "line",
     {},
     true,
     "HStyle_Line2.png",
     {146, 459},
     false,
     {362, 593},
     true,
     -25,
     {346, 540},
     -30,
     "HStyle_BoyHairS11_2.png"},
    {1,
     kComb2,
     "line",
     {},
     true,
     "HStyle_Line1.png",
     {322, 460},
     false,
     {401, 583},
     false,
     20,
     {410, 548},
     20,
     "HStyle_BoyHairS11_3.png"},
    {2,
     kComb2,
     "arrow",
     {},
     false,
     "HStyle_Line1.png",
     {322, 460},
     true,
     {298, 611},
     true,
     70,
     {270, 690},
     60,
     "HStyle_BoyHairS11_4.png"},
    {3,
     kComb2,
     "arrow",
     {},
     false,
     "HStyle_Line1.png",
     {322, 460},
     true,
     {457, 633},
     false,
     -70,
     {509, 690},
     -60,
     "HStyle_BoyHairS11_5.png"},
    {4, kTrimmer, "line", {}, false, "HStyle_Line2.png", {146, 459}, false, {}, false, 0, {}, 0, nullptr},
    {5, kTrimmer, "line", {}, true, "HStyle_Line1.png", {322, 460}, false, {}, false, 0, {}, 0, nullptr},
    {6,
     kComb2,
     "fixed",
     {389, 700},
     false,
     "HStyle_Line1.png",
     {322, 460},
     false,
     {298, 620},
     true,
     70,
     {270, 690},
     60,
     "HStyle_BoyHairS11_8.png"},
    {7,
     kScissors,
     "fixed",
     {361, 766},
     false,
     "HStyle_Line1.png",
     {322, 460},
     false,
     {},
     false,
     0,
     {},
     0,
     nullptr},
    {8,
     kComb2,
     "arrow",
     {},
     false,
     "HStyle_Line1.png",
     {322, 460},
     false,
     {250, 664},
     true,
     90,
     {253, 758},
     85,
     "Cmn_BoyHair11.png"},
    {9,
     kPowder,
     "fixed",
     {384, 720},
     false,
     "HStyle_Line1.png",
     {322, 460},
     false,
     {},
     false,
     0,
     {},
     0,
     nullptr},
};

// Each row is checked in two parts: what the scene shows while the step waits, then what playing
// the step does. Playing it is also what brings the scene to the next row.
TEST_F(BranchTest, CounterChainArmsEachStepOnItsTargetAndEachPassCutsTheHair) {
    for (const ChainRow& row : kChain) {
        SCOPED_TRACE("counter " + std::to_string(row.counter));
        // The wait has to outlast the end of the row before, including its tool's way home. If the
        // step never arms, the test stops here, since no later row could be reached.
        ASSERT_TRUE(WaitArmed(row.step, 6));
        EXPECT_EQ(scene->combPass(), row.counter);
        // Of these four tools just the row's own may be armed; a second armed one would let the
        // child play the chain out of order.
        for (int other : {kComb2, kTrimmer, kScissors, kPowder})
            if (other != row.step) {
                EXPECT_NE(State(other), kStepArmed) << other;
            }
        EXPECT_EQ(scene->cutLine()->isVisible(), row.lineShown);
        EXPECT_EQ(PictureOf(scene->cutLine()), row.line);
        ExpectNear(scene->cutLine()->position(), row.lineAt, "cut line");
        EXPECT_EQ(scene->guideArrow()->isVisible(), row.arrowShown);
        // Copied to a std::string so that == below compares the text; between two char pointers it
        // would compare addresses.
        const std::string target = row.target;
        // At() gives the line's place in the same space as Target(), whereas lineAt above is
        // compared with the line's own position inside the character.
        const Vec2 want = target == "line"    ? At(scene->cutLine())
                          : target == "arrow" ? Vec2{395, 655}
                                              : row.fixedTarget;
        ExpectNear(Target(), want, "target");
        EXPECT_FLOAT_EQ(scene->targetArea()->scaleX(), 5) << "the comb's stretch stays";
        EXPECT_FLOAT_EQ(scene->targetArea()->scaleY(), 4);

        if (row.step == kComb2) {
            Down(Tray(kComb2));
            Move(Target());
            // The drop counts as soon as the comb reaches the target, with the finger still down;
            // the lift that follows must not undo it.
            EXPECT_EQ(State(kComb2), kStepDone);
            Up(Target());
            gh.advance(0.46);  // the move and the lift took a frame each: 0.493 s after the drop
            EXPECT_NE(State(kTap), kStepArmed);
            ASSERT_TRUE(WaitArmed(kTap, 0.05)) << "0.51 s after the drop";
            ExpectNear(Comb()->position(), row.park, "park spot");
            EXPECT_EQ(Comb()->isFlippedX(), row.mirrored);
            // Both angles are folded into one turn first, so that -25 and 335 count as the same
            // rotation.
            EXPECT_NEAR(Turn(Comb()->rotation()), Turn(row.parkTurn), 0.01);
            gh.clearAudio();
            Tap(Comb()->position());
            // The sweep has its own comb picture, which must be gone again when the sweep ends
            // half a second later.
            EXPECT_EQ(PictureOf(Comb()), "HStyle_Utool4_1.png");
            EXPECT_EQ(gh.playCount("CombHair.mp3"), 1);
            EXPECT_FALSE(scene->cutLine()->isVisible());
            gh.advance(0.5);
            ExpectNear(Comb()->position(), row.sweepEnd, "sweep end");
            EXPECT_NEAR(Turn(Comb()->rotation()), Turn(row.sweepTurn), 0.01);
            EXPECT_EQ(PictureOf(Comb()), "HStyle_Utool4.png");
            EXPECT_EQ(PictureOf(scene->styleHair()), row.hairAfter);
        } else if (row.step == kTrimmer) {
            PlayTrimmerPass();
        } else {
            PlayOwnBoxTool(row.step);
        }
    }
    // Read right after the powder is dropped: the counter reached 9 with the comb pass at 8, and
    // the drop does not move it on.
    EXPECT_EQ(scene->combPass(), 9);
    EXPECT_EQ(PictureOf(scene->styleHair()), "Cmn_BoyHair11.png");
    EXPECT_TRUE(Comb()->isFlippedX()) << "the last sweep leaves the comb mirrored";
}

TEST_F(BranchTest, ParkedCombTakesOnlyATapOnItselfAndAMissedDropGoesHome) {
    // A drop that misses the target does nothing; the lift sends the comb home and re-arms the pass.
    Down(Tray(kComb2));
    // 260 below the target is far enough for the drop to miss, so the comb stays in hand instead
    // of finishing its step.
    Move(Target() + Vec2{0, 260});
    EXPECT_EQ(State(kComb2), kStepInHand);
    Up(Target() + Vec2{0, 260});
    EXPECT_EQ(State(kComb2), kStepReleased);
    ASSERT_TRUE(WaitArmed(kComb2, 0.6));
    EXPECT_EQ(scene->combPass(), 0);
    EXPECT_TRUE(scene->tool(kComb2).tray->isVisible());

    Down(Tray(kComb2));
    Move(Target());
    Up(Target());
    ASSERT_TRUE(WaitArmed(kTap, 1));
    // Two near misses: 120 to the right of the parked comb and 200 above the drag's target. The
    // tap step must stay armed and the counter at 0 after both.
    Tap(Comb()->position() + Vec2{120, 0});
    Tap(Target() + Vec2{0, -200});
    EXPECT_EQ(State(kTap), kStepArmed);
    EXPECT_EQ(scene->combPass(), 0);
    Tap(Comb()->position());
    EXPECT_EQ(State(kTap), kStepDone);
    EXPECT_EQ(scene->combPass(), 1);

    // During the sweep no step is armed and touches on the tray do nothing.
    gh.advance(0.3);
    for (int k = 1; k <= 7; ++k) EXPECT_NE(State(k), kStepArmed) << k;
    Tap(Tray(kTrimmer));
    EXPECT_EQ(State(kTrimmer), kStepLocked);
    ASSERT_TRUE(WaitArmed(kComb2, 2));
    EXPECT_EQ(scene->combPass(), 1);
    // The comb was turned for parking and for the sweep; it must be upright again before the next
    // take.
    EXPECT_FLOAT_EQ(Comb()->rotation(), 0);
    EXPECT_TRUE(scene->tool(kComb2).tray->isVisible());
}

TEST_F(BranchTest, TrimmerParticlesRunOnlyOnTheLineAndAReleaseKeepsTheFade) {
    // Four comb passes take the counter from 0 to 4, where the first trimmer pass is armed.
    for (int pass = 0; pass < 4; ++pass) PlayCombPass();
    ASSERT_TRUE(WaitArmed(kTrimmer, 3));
    EXPECT_EQ(scene->hairOverlay()->opacity(), 255);
    EXPECT_EQ(PictureOf(scene->hairOverlay()), "HStyle_BoyHairS11_6.png");
    EXPECT_NEAR(scene->progressPanel()->position().y, 1070, 0.5);

    gh.clearAudio();
    Down(Tray(kTrimmer));
    EXPECT_EQ(gh.playCount("TrimmerSfx.mp3"), 1) << "the trimmer sounds from the take";
    EXPECT_FALSE(scene->trimmerParticlesOn());
    // Each move on the line takes 2 from the upper hair's opacity, so 20 moves leave 255 - 40 =
    // 215 and the overlay begins to show through.
    MoveTimes(FingerOnTarget(kTrimmer), 20);
    EXPECT_TRUE(scene->trimmerParticlesOn());
    EXPECT_TRUE(scene->trimmerParticles()->isActive());
    EXPECT_EQ(scene->styleHair()->opacity(), 255 - 40);
    Move(FingerOnTarget(kTrimmer) + Vec2{0, 300});
    EXPECT_FALSE(scene->trimmerParticlesOn());
    EXPECT_FALSE(scene->trimmerParticles()->isActive());
    EXPECT_EQ(scene->styleHair()->opacity(), 255 - 40);
    // This is the 21st fading move; the one 300 below the line did not count. That makes the 42
    // checked after the lift, which shows that the lift itself fades nothing.
    Move(FingerOnTarget(kTrimmer));
    EXPECT_TRUE(scene->trimmerParticles()->isActive()) << "back on the line, they start again";

    Up(FingerOnTarget(kTrimmer));
    EXPECT_FALSE(scene->trimmerParticlesOn());
    EXPECT_FALSE(scene->trimmerParticles()->isActive());
    ASSERT_TRUE(WaitArmed(kTrimmer, 0.6));
    EXPECT_EQ(scene->styleHair()->opacity(), 255 - 42);
    EXPECT_EQ(scene->combPass(), 4);

    // 123 fading moves in all leave 9; the 124th ends the pass.
    Work(kTrimmer, 123 - 21);
    EXPECT_EQ(scene->styleHair()->opacity(), 9);
    EXPECT_EQ(State(kTrimmer), kStepInHand);
    Move(FingerOnTarget(kTrimmer));
    EXPECT_EQ(State(kTrimmer), kStepDone);
    EXPECT_EQ(scene->styleHair()->opacity(), 0);
    EXPECT_FALSE(scene->trimmerParticles()->isVisible());
    EXPECT_FLOAT_EQ(Bar(), 100);
    Up(FingerOnTarget(kTrimmer));

    // The second pass fades the first cut over the next, along the moved, shown line.
    ASSERT_TRUE(WaitArmed(kTrimmer, 1.2));
    EXPECT_EQ(scene->combPass(), 5);
    // Between the passes the two layers hand over: the upper hair takes the picture just uncovered
    // and is opaque again, while the overlay gets the next cut. Without this the second pass would
    // have nothing to fade.
    EXPECT_EQ(scene->styleHair()->opacity(), 255);
    EXPECT_EQ(PictureOf(scene->styleHair()), "HStyle_BoyHairS11_6.png");
    EXPECT_EQ(PictureOf(scene->hairOverlay()), "HStyle_BoyHairS11_7.png");
    EXPECT_TRUE(scene->cutLine()->isVisible());
    PlayTrimmerPass();
    ASSERT_TRUE(WaitArmed(kComb2, 2));
    EXPECT_EQ(scene->combPass(), 6);
    EXPECT_EQ(PictureOf(scene->styleHair()), "HStyle_BoyHairS11_7.png");
    EXPECT_EQ(scene->styleHair()->opacity(), 255);
    // After the last trimmer pass the upper hair alone carries the cut, so the overlay is switched
    // off.
    EXPECT_EQ(scene->hairOverlay()->opacity(), 0);
}

// The scissors' frames stop on their own: the cut's sequence still brings them home and arms step 4.
TEST_F(BranchTest, ScissorsCutRunsOnItsOwnAndStillArmsTheNextPass) {
    // Four comb passes, two trimmer passes and one more comb pass bring the counter to 7, the
    // scissors' turn.
    for (int pass = 0; pass < 4; ++pass) PlayCombPass();
    PlayTrimmerPass();
    PlayTrimmerPass();
    PlayCombPass();
    ASSERT_TRUE(WaitArmed(kScissors, 3));
    eng::Sprite* scissors = scene->tool(kScissors).hand;
    Down(Tray(kScissors));
    EXPECT_FLOAT_EQ(scissors->rotation(), -25);
    Move(Target());
    EXPECT_EQ(State(kScissors), kStepDone);
    Up(Target());
    // Cleared after the drop, so the one play counted below can only have started during the cut.
    gh.clearAudio();
    gh.advance(0.6);
    EXPECT_EQ(gh.playCount("ScissorCut.mp3"), 1);
    // The id is kept while the sound runs, so that the same sound can be checked again once the
    // cut has ended.
    const int cutSound = scene->loopSoundId();
    EXPECT_TRUE(Playing(cutSound));
    Tap(Tray(kComb2));
    EXPECT_NE(State(kComb2), kStepInHand) << "nothing is armed during the cut";
    // With the 0.6 s above this makes 2.05 s and a few frames, just past the end of the cut.
    gh.advance(1.45);  // the cut ends at 2 s
    EXPECT_EQ(scene->combPass(), 8);
    EXPECT_EQ(PictureOf(scene->styleHair()), "HStyle_BoyHairS11_9.png");
    EXPECT_EQ(PictureOf(scissors), "Beard_BtmUTool5.png");
    EXPECT_FALSE(Playing(cutSound));
    ASSERT_TRUE(WaitArmed(kComb2, 1.1));
    EXPECT_FALSE(scene->guideArrow()->isVisible());
    ExpectNear(Target(), {395, 655}, "the hidden arrow's spot");
    EXPECT_TRUE(scene->tool(kScissors).tray->isVisible());
}

// This test makes its own run instead of using the fixture, because the fixture opens the scene
// directly and here the loading screen has to lead to it.
TEST(BoyHairStyleBranch, PlaysStyle11FromTheLoadingScreenToNextWhichLeadsToTheHairColour) {
    HairStyleRun run;
    run.gh.launchAt(1, 5);
    ASSERT_TRUE(run.gh.runUntilScene("BoyHairStyle", 7));
    // The scene pointer can only be taken once the loading screen has given way to the hair style;
    // the helpers below all go through it.
    run.Attach();
    run.PlayMainPath(11);
    run.PlayBranch();
    EXPECT_EQ(run.State(kPowder), kStepDone);

    // The powder turns, shakes and turns back in 1.6 s and is home 0.5 s later; the Next button
    // comes 2 s after that.
    run.gh.advance(2.15);
    EXPECT_TRUE(run.scene->tool(kPowder).tray->isVisible());
    // 2.15 + 1.9 = 4.05 s after the drop, just short of the 1.6 + 0.5 + 2 = 4.1 s at which the
    // button starts, so it must still be off to the right.
    run.gh.advance(1.9);
    EXPECT_GT(run.scene->nextButton()->position().x, 1000);
    ASSERT_TRUE(run.WaitForNext(0.5));
    EXPECT_LT(run.Tray(kPowder).y, 0) << "the powder has sunk";
    for (int n : {1, 2, 3, 4, 5, 6, 7, 31, 32}) EXPECT_EQ(run.State(n), kStepDone) << n;
    run.gh.advance(0.35);
    run.Tap(run.scene->nextButton()->position());
    EXPECT_EQ(LEVEL, 6);
    EXPECT_EQ(HairStyleNo, 11);
    ASSERT_TRUE(run.gh.runUntilScene("LoadingScreen", 1.1));
    const char* next = LoadingScreen::SceneForLevel(CHARNO, LEVEL);
    EXPECT_STREQ(next, "BoyHairColor");
    // The next scene is entered only if a factory is registered for it; otherwise the test ends
    // with the check of its name.
    if (FindSceneFactory(next)) {
        EXPECT_TRUE(run.gh.runUntilScene(next, 6));
    }
}

}  // namespace
