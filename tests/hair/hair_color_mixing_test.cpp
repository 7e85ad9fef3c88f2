// Mixing the dye in the colour pop-up: the bowl drop, what each tool must bring to the bowl, the
// fixed animations and tray changes, the released-early returns and the closing of the pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/particles.h"
#include "tests/hair/hair_color_support.h"
#include "tests/support/test_names.h"

namespace {

using haircolortest::HairColorRun;
using haircolortest::PictureOf;
namespace hc = haircolortest;

// Brings the scene to the armed step `until` (a colour picked, the earlier tools delivered).
void PlayUpTo(HairColorRun& run, int until, int colour = 3) {
    run.PickColour(colour);
    for (int n = hc::kBowl; n < until; ++n) {
        run.Deliver(n);
        run.Up();
    }
    ASSERT_TRUE(run.WaitArmed(until));
}

int CountSince(const std::vector<std::string>& played, std::size_t from, const std::string& file) {
    return int(std::count(played.begin() + long(from), played.end(), file));
}

TEST(HairColorMixing, TheBowlDropsIntoThePopupAndTheTrayFetchesTheFirstPowder) {
    HairColorRun run(false);
    PlayUpTo(run, hc::kBowl);
    run.Take(hc::kBowl);
    EXPECT_FALSE(run.scene->trayTool(hc::kBowl)->isVisible());
    const eng::Vec2 at{383, 392};  // the probe just on the target
    run.Move(at);
    EXPECT_EQ(run.State(hc::kBowl), kStepDone);
    eng::Sprite* bowl = run.scene->mixingBowl().bowl();
    EXPECT_EQ(PictureOf(bowl), "Facial_FPBwl.png");
    EXPECT_EQ(run.scene->handTool(hc::kBowl)->position(), kParked);
    run.Up();

    const std::size_t mark = run.gh.played().size();
    ASSERT_TRUE(run.gh.runUntil([&] { return bowl->position() == eng::Vec2(326, 307); }, 0.4));
    EXPECT_FLOAT_EQ(bowl->scale(), 1);
    const double landed = run.gh.now();
    run.gh.advance(0.69);
    EXPECT_EQ(CountSince(run.gh.played(), mark, "entry_sfx.mp3"), 0);
    EXPECT_EQ(CountSince(run.gh.played(), mark, "exit_sfx.mp3"), 1);
    run.gh.advance(0.02);
    // The side tray and the first powder both come in with a sound at the same moment.
    EXPECT_EQ(CountSince(run.gh.played(), mark, "entry_sfx.mp3"), 2);
    ASSERT_TRUE(run.WaitArmed(hc::kFirstPowder, 1));
    EXPECT_NEAR(run.gh.now() - landed, 1.3, 0.02);
    EXPECT_EQ(run.scene->sideTray()->position(), eng::Vec2(598, -20));
    EXPECT_EQ(run.scene->trayTool(hc::kFirstPowder)->position(), eng::Vec2(600, -12));
}

// Where the finger goes first, whether that already counts, and where it counts.
struct HitCase {
    int step;
    eng::Vec2 offTargetFinger;  // relative to the target
    bool countsThere;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "step " << c.step;
}

class HitModeTest : public ::testing::TestWithParam<HitCase> {};

// The tubes count by their own picture, the rest by the finger point (the mixer's 80 below it).
TEST_P(HitModeTest, WhatMustReachTheBowl) {
    const HitCase c = GetParam();
    HairColorRun run(true);
    PlayUpTo(run, c.step);
    const eng::Vec2 target = run.scene->targetArea()->position();
    run.Take(c.step);
    run.Move(target + c.offTargetFinger);
    EXPECT_EQ(run.State(c.step), c.countsThere ? kStepDone : kStepInHand);
    if (!c.countsThere) {
        run.Move(run.FingerOnTarget(c.step));
        EXPECT_EQ(run.State(c.step), kStepDone);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HairColorMixing, HitModeTest,
    ::testing::Values(HitCase{hc::kBowl, {0, 100}, false}, HitCase{hc::kFirstPowder, {0, 100}, false},
                      HitCase{hc::kFirstTube, {0, 100}, true}, HitCase{hc::kSecondTube, {0, -100}, true},
                      HitCase{hc::kBottle, {0, 110}, false}, HitCase{hc::kMixer, {0, -20}, false}),
    [](const auto& info) { return "Step" + testnames::Number(info.param.step); });

TEST(HairColorMixing, ThePowdersPourForTwoSecondsThenTheTrayChanges) {
    HairColorRun run(false);
    PlayUpTo(run, hc::kFirstPowder);
    run.Deliver(hc::kFirstPowder);
    run.Up();
    eng::Sprite* hand = run.scene->handTool(hc::kFirstPowder);
    eng::ParticleEffect* fx = run.scene->powderParticles(hc::kFirstPowder);
    run.gh.advance(0.5);
    EXPECT_EQ(hand->position(), eng::Vec2(442, 616));
    EXPECT_FLOAT_EQ(hand->rotation(), -115);
    EXPECT_TRUE(fx->isActive());
    EXPECT_EQ(run.gh.playCount("PowderPour.mp3"), 1);
    const int pourId = run.scene->loopSoundId();
    // Touches during the animation take nothing.
    run.Take(hc::kFirstPowder);
    run.Up();
    EXPECT_EQ(run.State(hc::kFirstPowder), kStepDone);

    run.gh.advance(2.0);
    EXPECT_EQ(run.scene->bowlLayer(hc::kFirstPowder)->opacity(), 255);
    EXPECT_FALSE(fx->isActive());
    EXPECT_FALSE(fx->isVisible());
    EXPECT_TRUE(hc::Stopped(run.gh, pourId));
    // Turned back, home to its slot, parked; then the tray takes it out and brings the next powder.
    ASSERT_TRUE(run.gh.runUntil([&] { return hand->position() == kParked; }, 1));
    const double parked = run.gh.now();
    EXPECT_TRUE(run.scene->trayTool(hc::kFirstPowder)->isVisible());
    ASSERT_TRUE(run.WaitArmed(hc::kSecondPowder, 3));
    EXPECT_NEAR(run.gh.now() - parked, 2.1, 0.02);
    EXPECT_EQ(run.scene->trayTool(hc::kFirstPowder)->position(), eng::Vec2(1000, -12));
    EXPECT_EQ(run.scene->trayTool(hc::kSecondPowder)->position(), eng::Vec2(600, -12));
    EXPECT_EQ(run.scene->sideTray()->position(), eng::Vec2(598, -20));
}

TEST(HairColorMixing, TubesBottleAndMixerFillTheBowlInTheColour) {
    HairColorRun run(false, 5);
    PlayUpTo(run, hc::kFirstTube, 4);
    HairColor& s = *run.scene;

    run.Deliver(hc::kFirstTube);
    run.Up();
    run.gh.advance(2.1);
    EXPECT_EQ(s.bowlLayer(hc::kFirstTube)->opacity(), 255);
    EXPECT_EQ(PictureOf(s.bowlLayer(hc::kFirstTube)), "HColor_TubeIB4.png");
    EXPECT_EQ(PictureOf(s.handTool(hc::kFirstTube)), "HColor_Utool5.png");
    EXPECT_EQ(run.gh.playCount("TubeSfx.mp3"), 1);

    run.Deliver(hc::kSecondTube);
    run.Up();
    run.gh.advance(0.55);
    EXPECT_EQ(PictureOf(s.handTool(hc::kSecondTube)), "HColor_Utool6_1.png");
    run.gh.advance(1.5);
    EXPECT_EQ(PictureOf(s.handTool(hc::kSecondTube)), "HColor_Utool6.png");
    EXPECT_EQ(s.bowlLayer(hc::kSecondTube)->opacity(), 255);

    run.Deliver(hc::kBottle);
    run.Up();
    run.gh.advance(0.55);
    EXPECT_EQ(PictureOf(s.bottleCap()), "HColor_Utool7On.png");
    ASSERT_NE(s.liquidParticles(), nullptr);
    EXPECT_EQ(s.liquidParticles()->file(), "ColorLiqPour4.plist");
    EXPECT_EQ(s.liquidParticles()->parent(), s.handTool(hc::kBottle));
    EXPECT_EQ(run.gh.playCount("LiqPour.mp3"), 1);
    run.gh.advance(1.0);
    EXPECT_FLOAT_EQ(s.bowlLayer(hc::kBottle)->scale(), 1);
    EXPECT_EQ(PictureOf(s.bottleCap()), "HColor_Utool7Off.png");
    EXPECT_FALSE(s.liquidParticles()->isActive());

    // The mixer stirs 6 s; the mixed colour ends on its fifth picture.
    run.Deliver(hc::kMixer);
    run.Up();
    eng::Sprite* mixer = s.handTool(hc::kMixer);
    eng::Sprite* mixed = s.bowlLayer(hc::kMixer);
    EXPECT_EQ(mixed->position(), s.mixingBowl().centre() + eng::Vec2(0, 8));
    run.gh.advance(0.55);
    EXPECT_EQ(PictureOf(mixer), "Facial_UMixer1.png");
    EXPECT_EQ(PictureOf(mixed), "HColor_Mixer4_1.png");
    const int mixId = s.loopSoundId();
    run.gh.advance(2.0);
    EXPECT_EQ(mixed->opacity(), 255);
    EXPECT_NE(PictureOf(mixed), "HColor_Mixer4_1.png");
    run.gh.advance(3.5);
    EXPECT_EQ(PictureOf(mixed), "HColor_Mixer4_5.png");
    EXPECT_FALSE(hc::Stopped(run.gh, mixId)) << "the mixer still stirs";
    run.gh.advance(0.5);
    EXPECT_EQ(PictureOf(mixer), "Facial_UMixer.png");
    EXPECT_TRUE(hc::Stopped(run.gh, mixId));
    // It flies off its slot to (617, -12) and is parked there; its tray picture shows again.
    eng::Vec2 last;
    while (mixer->position() != kParked && run.gh.now() < 60) {
        last = mixer->position();
        run.gh.step(0.001);
    }
    EXPECT_NEAR(last.x, 617, 1);
    EXPECT_NEAR(last.y, -12, 1);
    EXPECT_TRUE(s.trayTool(hc::kMixer)->isVisible());
}

TEST(HairColorMixing, ClosingLeavesTheColourBowlOnTheTableAndArmsTheBrush) {
    HairColorRun run(true);
    PlayUpTo(run, hc::kMixer, 2);
    run.Deliver(hc::kMixer);
    run.Up();
    eng::Sprite* mixer = run.scene->handTool(hc::kMixer);
    ASSERT_TRUE(run.gh.runUntil([&] { return mixer->position() == kParked; }, 10));
    const double parked = run.gh.now();
    HairColor& s = *run.scene;
    run.gh.advance(1.49);
    EXPECT_EQ(s.colourBowl()->position(), eng::Vec2(384, -270));
    run.gh.advance(0.02);
    EXPECT_EQ(s.colourBowl()->position(), eng::Vec2(384, 230));
    EXPECT_EQ(PictureOf(s.colourBowl()), "HColor_PColorBowl2.png");
    EXPECT_EQ(s.tableBowl()->position(), kParked);
    EXPECT_EQ(run.gh.playCount("ZoomOut.mp3"), 1);
    run.gh.advance(0.5);
    EXPECT_FLOAT_EQ(s.popupFrame()->scale(), 0);
    EXPECT_EQ(s.trayTool(hc::kMixer)->position(), eng::Vec2(1013, -11));
    EXPECT_EQ(s.sideTray()->position(), eng::Vec2(998, -20));
    run.gh.advance(1.0);
    EXPECT_EQ(s.progressPanel()->position(), eng::Vec2(500, 1070));
    EXPECT_EQ(s.dimBackdrop()->opacity(), 0);
    ASSERT_TRUE(run.WaitArmed(hc::kDye, 0.2));
    EXPECT_NEAR(run.gh.now() - parked, 3.1, 0.02);
    EXPECT_EQ(s.targetArea()->position(), eng::Vec2(385, 735));
}

// Released early: the hand tool flies back (the hand bowl a little off its slot), is parked, the tray
// picture shows again and the same step is armed with its hint.
class MixingReleaseTest : public ::testing::TestWithParam<int> {};

TEST_P(MixingReleaseTest, TheToolGoesBackAndTheStepIsArmedAgain) {
    const int n = GetParam();
    HairColorRun run(false);
    PlayUpTo(run, n);
    eng::Sprite* tray = run.scene->trayTool(n);
    eng::Sprite* hand = run.scene->handTool(n);
    const eng::Vec2 slot = tray->position();
    run.Take(n);
    run.Move({650, 150});
    run.Up();
    EXPECT_EQ(run.State(n), kStepReleased);
    EXPECT_EQ(run.gh.findByTag(kHintTag, run.scene), nullptr);
    eng::Vec2 last;
    while (hand->position() != kParked && run.gh.now() < 60) {
        last = hand->position();
        EXPECT_FALSE(tray->isVisible());
        run.gh.step(0.001);
    }
    const eng::Vec2 home = n == hc::kBowl ? eng::Vec2(610, 37) : slot;
    EXPECT_NEAR(last.x, home.x, 1);
    EXPECT_NEAR(last.y, home.y, 1);
    EXPECT_TRUE(tray->isVisible());
    EXPECT_EQ(tray->position(), slot);
    run.gh.step();
    EXPECT_EQ(run.State(n), kStepArmed);
    EXPECT_NE(run.gh.findByTag(kHintTag, run.scene), nullptr);
    // Taken again, it still does its work.
    run.Deliver(n);
}

INSTANTIATE_TEST_SUITE_P(HairColorMixing, MixingReleaseTest,
                         ::testing::Values(hc::kBowl, hc::kFirstPowder, hc::kSecondPowder, hc::kFirstTube,
                                           hc::kSecondTube, hc::kBottle, hc::kMixer),
                         [](const auto& info) { return "Step" + testnames::Number(info.param); });

}  // namespace
