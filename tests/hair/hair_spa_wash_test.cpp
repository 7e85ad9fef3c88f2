// The hair spa's wash setting for both characters: the bottles' pours, the finger lather, the shower
// rinse with the basin water, the released-early returns and the switch to the chair.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "tests/hair/hair_spa_support.h"

namespace hairspatest {
namespace {

// The parameter is the girl flag, so each test runs once for either character and reads the
// inherited girl where their numbers differ.
class HairSpaWashTest : public ::testing::TestWithParam<bool>, public HairSpaPlay {
  protected:
    void SetUp() override { Open(GetParam()); }

    // Counts spots at full opacity, each comparison adding 0 or 1. A spot that is partly faded
    // does not count as showing.
    int Showing() const {
        int n = 0;
        for (int i = 1; i <= spa->bubbleCount(); ++i) n += spa->bubble(i)->opacity() == 255;
        return n;
    }
    // Returns a 1-based spot number. 0 means that none is showing and must not be passed to
    // bubble().
    int FirstShowing() const {
        for (int i = 1; i <= spa->bubbleCount(); ++i)
            if (spa->bubble(i)->opacity() == 255) return i;
        return 0;
    }

    // One bottle's steps, spots and pictures. The tool is held by reference, so a Bottle must not
    // be used after its HairSpa instance has been replaced.
    struct Bottle {
        int drag, tap;
        const Tool& tool;
        std::vector<Vec2> spots;
        float tilt;
        const char* poured;
        const char* drop;
        int tick;
    };
    // Pours a bottle tap by tap, checking its spot, its tilt, the drop and the blob of each pour.
    void PourChecked(const Bottle& b, HairSpa* s, eng::Sprite* (HairSpa::*blob)(int) const) {
        // The blob accessor comes in as a member pointer, so the same checks serve shampoo and
        // conditioner. The drag step must be able to arm by itself, which for the conditioner
        // means that the first rinse is already done.
        WaitArmed(b.drag);
        Down(b.tool.tray->position());
        Move(Target());
        EXPECT_EQ(State(b.drag), kStepDone);
        Up(Target());
        const int pours = int(b.spots.size());
        for (int k = 1; k <= pours; ++k) {
            WaitArmed(b.tap);
            EXPECT_EQ(Target(), Vec2(382, 704));
            EXPECT_NEAR(b.tool.hand->position().x, b.spots[k - 1].x, 0.01) << k;
            EXPECT_NEAR(b.tool.hand->position().y, b.spots[k - 1].y, 0.01) << k;
            // Cleared before each tap, so that the silent tap and the single drop sound further
            // down are counted for this pour alone.
            gh.clearAudio();
            Tap(b.tool.hand->position());
            EXPECT_EQ(State(b.tap), kStepDone);
            EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);  // the bottle taps are silent
            // At 0.6 s the bottle is tilted and the drop is out, but the blob has not started to
            // grow. The further 0.5 s brings it to 1.1 s, when it is at full size.
            gh.advance(0.6);
            EXPECT_NEAR(b.tool.hand->rotation(), b.tilt, 0.01);
            EXPECT_EQ(b.tool.hand->file(), b.poured);
            EXPECT_NE(gh.findByPicture(b.drop, s), nullptr);
            EXPECT_EQ((s->*blob)(k)->scale(), 0);
            gh.advance(0.5);
            EXPECT_EQ((s->*blob)(k)->scale(), 1) << k;
            if (k < pours) {
                EXPECT_EQ((s->*blob)(k + 1)->scale(), 0);
            }
            EXPECT_EQ(gh.playCount("Drop.mp3"), 1);
            EXPECT_NE(State(32), kStepArmed);  // the lather waits for the last pour
        }
        WaitArmed(32);
        // The bottle has two nodes: the one in the hand is parked and upright again, and the one
        // on the tray is visible again.
        EXPECT_EQ(b.tool.hand->position(), kParked);
        EXPECT_TRUE(b.tool.tray->isVisible());
        EXPECT_EQ(b.tool.hand->rotation(), 0);
        gh.advance(0.5);
        EXPECT_FLOAT_EQ(s->doneTick(b.tick)->scale(), 1);
        EXPECT_EQ(s->workDone(), 0);
    }
};

INSTANTIATE_TEST_SUITE_P(BothCharacters, HairSpaWashTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Girl" : "Boy"; });

TEST_P(HairSpaWashTest, ShampooPoursThreeTimesAndConditionerTwiceAtTheirSpots) {
    const std::vector<Vec2> shampooSpots = girl ? std::vector<Vec2>{{442, 704}, {544, 754}, {636, 689}}
                                                : std::vector<Vec2>{{428, 687}, {532, 738}, {620, 672}};
    const std::vector<Vec2> conditionerSpots =
        girl ? std::vector<Vec2>{{197, 740}, {322, 735}} : std::vector<Vec2>{{204, 723}, {298, 711}};
    PourChecked({1, 31, spa->shampoo(), shampooSpots, -65, "HSpa_Utool1_1.png", "HSpa_HSmpDrop.png", 1}, spa,
                &HairSpa::shampooBlob);
    EXPECT_EQ(spa->doneTick(3)->scale(), 0);
    // The conditioner stays locked until the first lather and rinse are done, so they are played
    // between the two checked bottles.
    PlayLather();
    PlayRinse();
    PourChecked(
        {3, 33, spa->conditioner(), conditionerSpots, 65, "HSpa_Utool3_1.png", "HSpa_CondDrop.png", 3}, spa,
        &HairSpa::conditionerBlob);
}

TEST_P(HairSpaWashTest, LatherShowsEachSpotOnceAndALiftReArmsTheRubATenthLater) {
    PlayShampoo();
    WaitArmed(32);
    EXPECT_EQ(spa->bubbleCount(), girl ? 50 : 31);
    gh.clearAudio();
    Down(At(spa->bubble(1)));
    Move(At(spa->bubble(1)));
    // Compared with the number of spots showing and not with 1, since the first touch may reach
    // more than one of the close-set spots.
    EXPECT_EQ(spa->workDone(), Showing());
    const int first = spa->workDone();
    Move(At(spa->bubble(1)));  // passing over a shown spot adds nothing
    EXPECT_EQ(spa->workDone(), first);
    EXPECT_FALSE(HasHint());
    LatherSpots(2, 12);
    EXPECT_EQ(spa->workDone(), Showing());
    // Eleven more spots were crossed since the first, yet the rubbing loop was started just once.
    // It runs on until the lift stops it.
    EXPECT_EQ(gh.playCount("BubbleRub.mp3"), 1);
    ExpectNear(spa->latherBubbles()->position(), At(spa->bubble(12)));

    const int kept = spa->workDone();
    Up(At(spa->bubble(12)));
    EXPECT_EQ(State(32), kStepReleased);
    EXPECT_EQ(spa->latherBubbles()->position(), kParked);
    EXPECT_TRUE(LoopStopped());
    EXPECT_FALSE(spa->rubSoundOn());
    // The two advances bracket the delay: still released after 0.05 s, armed after 0.11 s.
    gh.advance(0.05);
    EXPECT_EQ(State(32), kStepReleased);
    gh.advance(0.06);
    EXPECT_EQ(State(32), kStepArmed);
    EXPECT_TRUE(HasHint());
    EXPECT_EQ(spa->workDone(), kept);
    EXPECT_EQ(Showing(), kept);

    // The second stroke starts from spot 1 again. Spots already shown add nothing, so the step
    // ends by filling in the rest on top of the kept count.
    Down(At(spa->bubble(1)));
    LatherSpots(1, spa->bubbleCount());
    EXPECT_EQ(State(32), kStepDone);
    // The counter goes back to zero when the step ends, which lets the rinse count its own spots
    // from the start.
    EXPECT_EQ(spa->workDone(), 0);
    EXPECT_EQ(spa->foamCover()->opacity(), 255);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(spa->shampooBlob(i)->isVisible());
    EXPECT_TRUE(spa->conditionerBlob(1)->isVisible());  // only the second pass hides these
    EXPECT_TRUE(LoopStopped());
    Up(At(spa->bubble(spa->bubbleCount())));
    EXPECT_EQ(State(32), kStepDone);  // a lift after the end re-arms nothing
    WaitArmed(2, 1);
}

TEST_P(HairSpaWashTest, RinseCountsShowingSpotsAndFillsTheBasinOnlyOnTheFirstPass) {
    PlayShampoo();
    PlayLather();
    WaitArmed(2);
    ExpectNear(HintEnd(), At(spa->bubble(1)));
    Down(spa->shower().tray->position());
    EXPECT_TRUE(spa->character().closedEyes->isVisible());
    EXPECT_TRUE(spa->shower().particles->isActive());
    // Half the spots (the girl: down to the last 19 of her 50), then a lift.
    const int upTo = girl ? 31 : 15;
    RinseSpots(1, upTo);
    const int rinsed = spa->workDone();
    EXPECT_EQ(rinsed, spa->bubbleCount() - Showing());
    // Follows the actual count, because neighbouring spots can go together: 31 rinsed spots give
    // 248, and 32 would give 256 and are held at 255.
    EXPECT_EQ(spa->basinWater()->opacity(), std::min(255, 8 * rinsed));
    Move(ShowerFingerFor(1));  // nothing left there
    EXPECT_EQ(spa->workDone(), rinsed);
    Up(ShowerFingerFor(upTo));
    EXPECT_EQ(State(2), kStepReleased);
    EXPECT_FALSE(spa->character().closedEyes->isVisible());
    EXPECT_FALSE(spa->shower().particles->isActive());
    EXPECT_TRUE(LoopStopped());
    WaitArmed(2, 1);
    // Spots below upTo are gone. The check also fails on 0, so it proves that some foam is left
    // for the hint to point at.
    EXPECT_GT(FirstShowing(), upTo - 1);
    ExpectNear(HintEnd(), At(spa->bubble(FirstShowing())));
    EXPECT_EQ(spa->workDone(), rinsed);

    Down(spa->shower().tray->position());
    // Sweeps over the rinsed spots as well. They add nothing, so the basin ends at the same value
    // as after one unbroken rinse.
    RinseSpots(1, spa->bubbleCount());
    EXPECT_EQ(State(2), kStepDone);
    Up(ShowerFingerFor(1));
    EXPECT_EQ(spa->basinWater()->opacity(), girl ? 255 : 248);  // 8 a spot, never past 255
    gh.advance(1.05);
    EXPECT_EQ(spa->foamCover()->opacity(), 0);
    EXPECT_EQ(spa->washPass(), 2);
    WaitArmed(3, 1);

    PlayConditioner();
    PlayLather();
    for (int i = 1; i <= 2; ++i) EXPECT_FALSE(spa->conditionerBlob(i)->isVisible());
    PlayRinse();
    // The second pass has rinsed the same number of spots again, and the water has not changed.
    // The boy's 248 shows it best, as the girl's 255 is already the limit.
    EXPECT_EQ(spa->basinWater()->opacity(), girl ? 255 : 248);
}

// A child who follows the rinse hint, bringing the water to the spot it points at and lifting,
// rinses every spot: each new arming points at a spot still showing.
TEST_P(HairSpaWashTest, RinseIsDoneByFollowingItsHintSpotBySpot) {
    PlayShampoo();
    PlayLather();
    int takes = 0;
    // The limit of one take per spot makes a hint that points at an empty place fail the test
    // instead of looping for ever.
    while (State(2) != kStepDone && takes < spa->bubbleCount()) {
        WaitArmed(2, 2);
        const Vec2 spot = HintEnd();
        // HintEnd returns kParked when there is no hint, and a drag to that point would prove
        // nothing.
        ASSERT_NE(spot, kParked);
        Down(spa->shower().tray->position());
        Move(spot - kShowerTip);
        Up(spot - kShowerTip);
        ++takes;
    }
    EXPECT_EQ(State(2), kStepDone);
    EXPECT_LE(takes, spa->bubbleCount());
}

TEST_P(HairSpaWashTest, ToolsReleasedEarlyGoHomeAndTheirStepIsArmedOnArrival) {
    struct Row {
        int step;
        const Tool& tool;
    };
    const Row rows[] = {{1, spa->shampoo()}, {2, spa->shower()}, {3, spa->conditioner()}};
    for (const Row& r : rows) {
        // Each tool is reached by playing the steps before it. The shampoo that was let go in the
        // first round is armed again and is now poured properly, which opens the way to the
        // shower.
        if (r.step == 2) {
            PlayShampoo();
            PlayLather();
        }
        if (r.step == 3) PlayRinse();
        WaitArmed(r.step);
        Down(r.tool.tray->position());
        EXPECT_FALSE(r.tool.tray->isVisible());
        // A point away from the target, so that the lift counts as an early release and does not
        // finish the step.
        Move({600, 400});
        Up({600, 400});
        EXPECT_EQ(State(r.step), kStepReleased) << r.step;
        // The way home takes 0.5 s: the step is still released at 0.45 s and armed at 0.51 s, with
        // the tool back on the tray.
        gh.advance(0.45);
        EXPECT_EQ(State(r.step), kStepReleased);
        gh.advance(0.06);
        EXPECT_EQ(State(r.step), kStepArmed) << r.step;
        EXPECT_EQ(r.tool.hand->position(), kParked);
        EXPECT_TRUE(r.tool.tray->isVisible());
        EXPECT_TRUE(HasHint());
        EXPECT_EQ(Target(), Vec2(382, 704));
    }
    EXPECT_FALSE(spa->shower().particles->isActive());  // the lifted shower's water stopped
}

TEST_P(HairSpaWashTest, OnlyTheFirstArmedStepsObjectCanBeTaken) {
    Tap(spa->shampoo().tray->position());  // busy, and nothing armed yet
    EXPECT_EQ(State(1), kStepLocked);
    WaitArmed(1);
    gh.clearAudio();
    Tap(spa->shower().tray->position());
    Tap(spa->conditioner().tray->position());
    // A refused touch makes no click, so the silence shows that neither of the later tools was
    // picked up.
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    EXPECT_EQ(State(1), kStepArmed);
    Down(spa->shampoo().tray->position());
    EXPECT_EQ(State(1), kStepInHand);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
}

TEST_P(HairSpaWashTest, TheSecondRinseSinksTheTrayAndSwitchesWithNoTouchTaken) {
    PlayWash();
    // The scene turns busy when the shower gets home, and the times below count from there.
    ASSERT_TRUE(gh.runUntil([&] { return spa->busy(); }, 1));  // the shower is home
    gh.clearBridgeCalls();
    HairSpa* wash = spa;
    const eng::Scene* washScene = gh.scene();
    // Both ways out are tried while the scene is busy. Neither may replace the scene, or the
    // switch to the chair would be lost.
    Tap(spa->levelButton()->position());
    gh.back();
    gh.advance(0.6);
    EXPECT_EQ(gh.scene(), washScene);  // no ad pop-up over the switch
    EXPECT_FLOAT_EQ(spa->doneTick(2)->scale(), 1);
    EXPECT_EQ(CSCENENO, 1);
    // Now 1.6 s after the shower came home. The tray has sunk by 500, from y = 90 to -410, but the
    // chair is not yet open.
    gh.advance(1);
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(spa->slotPanel(i)->position().y, 90 - 500, 0.01);
    EXPECT_NEAR(spa->shampoo().tray->position().y, -410, 0.01);
    WaitForChair();
    EXPECT_NE(spa, wash);
    EXPECT_EQ(CSCENENO, 2);
    // The chair instance starts busy too, and only its tools are up.
    EXPECT_TRUE(spa->busy());
    EXPECT_NEAR(spa->shampoo().tray->position().y, -410, 0.01);
    // The chair sets the wash panel another 500 lower than the sunk tray, at -410 - 500 = -910.
    EXPECT_NEAR(spa->slotPanel(1)->position().y, -910, 0.01);
    EXPECT_EQ(spa->towel().tray->position(), Vec2(133, 212));
    EXPECT_EQ(spa->dryer().tray->position(), Vec2(392, 203));
    const Vec2 third = girl ? spa->comb().tray->position() : spa->serum().tray->position();
    EXPECT_EQ(third, girl ? Vec2(654, 201) : Vec2(650, 244));
    EXPECT_NE(gh.findByPicture("Cmn_SalonTable.png", spa), nullptr);
    EXPECT_EQ(gh.findByPicture("Cmn_SalonTable1.png", spa), nullptr);
}

}  // namespace
}  // namespace hairspatest
