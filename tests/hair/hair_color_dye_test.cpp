// The dyeing: the boy's colour layers by hair style, the raises and the bar, the rub sound, the
// released-early return; then the timer clock and the hand-over to the hair spa.
#include <gtest/gtest.h>

#include "hair/ColourLayers.h"
#include "tests/hair/hair_color_support.h"
#include "tests/support/test_names.h"

namespace {

using haircolortest::HairColorRun;
using haircolortest::PictureOf;
namespace hc = haircolortest;

// Picks a colour and mixes, up to the armed brush.
void PlayToTheBrush(HairColorRun& run, int colour = 1) {
    run.PickColour(colour);
    run.Mix();
    ASSERT_TRUE(run.WaitArmed(hc::kDye));
}

struct StyleCase {
    int style;
    int layers;
    eng::Vec2 first, last;
};

class BoyStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BoyStyleTest, LayersAndMarkersFollowTheHairStyle) {
    const StyleCase c = GetParam();
    const DyeMarkers m = BoyHairColor::MarkersFor(c.style);
    EXPECT_EQ(m.count, c.layers);
    EXPECT_EQ(m.points[0], c.first);
    EXPECT_EQ(m.points[std::size_t(m.count - 1)], c.last);
    // The hair spa washes out as many layers as were dyed.
    EXPECT_EQ(ColourLayerCount(c.style), c.layers);
    if (c.style < 0 || c.style > 11) return;  // no hair picture for such a style
    HairColorRun run(false, c.style);
    ASSERT_EQ(run.scene->colourLayerCount(), c.layers);
    for (int k = 1; k <= c.layers; ++k) {
        EXPECT_EQ(run.scene->rubMarker(k)->position(), m.points[std::size_t(k - 1)]);
        EXPECT_FLOAT_EQ(run.scene->rubMarker(k)->scale(), 1);
    }
    EXPECT_EQ(run.scene->rubMarker(c.layers + 1)->position(), kParked);
}

INSTANTIATE_TEST_SUITE_P(
    HairColorDye, BoyStyleTest,
    ::testing::Values(StyleCase{1, 3, {304, 717}, {467, 714}}, StyleCase{2, 4, {318, 704}, {430, 723}},
                      StyleCase{3, 3, {373, 663}, {385, 733}}, StyleCase{4, 3, {300, 700}, {430, 735}},
                      StyleCase{5, 4, {330, 688}, {427, 700}}, StyleCase{6, 4, {343, 690}, {458, 708}},
                      StyleCase{7, 4, {300, 711}, {455, 716}}, StyleCase{8, 4, {329, 727}, {446, 717}},
                      StyleCase{9, 4, {337, 699}, {427, 732}}, StyleCase{10, 4, {310, 710}, {449, 750}},
                      StyleCase{11, 2, {334, 710}, {380, 715}}, StyleCase{0, 2, {334, 710}, {380, 715}},
                      StyleCase{12, 2, {334, 710}, {380, 715}}, StyleCase{-1, 2, {334, 710}, {380, 715}}),
    [](const auto& info) { return "Style" + testnames::Number(info.param.style); });

TEST(HairColorDye, EachLayerTakesSixtyThreeHitsAndTheBarEndsFull) {
    HairColorRun run(false, 1);  // three layers, each marker clear of the others
    PlayToTheBrush(run);
    HairColor& s = *run.scene;
    run.Take(hc::kDye);
    EXPECT_FALSE(s.tableBrush()->isVisible());
    EXPECT_TRUE(s.colourBowl()->isVisible());
    EXPECT_EQ(s.handTool(hc::kDye)->position(), run.finger);

    const eng::Vec2 at = run.FingerOnMarker(1);
    for (int i = 1; i <= 62; ++i) run.Move(at + eng::Vec2{float(i % 2), 0});
    EXPECT_EQ(s.colourLayer(1)->opacity(), 248);
    EXPECT_NEAR(s.progressBar()->percentage(), 62 * 1.6 / 3, 1e-3);
    run.Move(at);
    EXPECT_EQ(s.colourLayer(1)->opacity(), 255);
    EXPECT_EQ(s.colourLayer(1)->tag(), 1);
    EXPECT_EQ(s.colouredMarkers(), 1);
    run.Move(at + eng::Vec2{1, 0});  // a full layer takes no more
    EXPECT_EQ(s.colouredMarkers(), 1);
    EXPECT_NEAR(s.progressBar()->percentage(), 33.0667, 1e-3);

    EXPECT_EQ(run.RubLayer(2), 63);
    // The last layer: 99.2 % just before its last hit, then the step is done.
    const eng::Vec2 third = run.FingerOnMarker(3);
    for (int i = 1; i <= 62; ++i) run.Move(third + eng::Vec2{float(i % 2), 0});
    EXPECT_NEAR(s.progressBar()->percentage(), 99.2, 1e-3);
    EXPECT_EQ(run.State(hc::kDye), kStepInHand);
    run.Move(third);
    EXPECT_EQ(run.State(hc::kDye), kStepDone);
    EXPECT_EQ(s.colouredMarkers(), 0);
    EXPECT_FLOAT_EQ(s.progressBar()->percentage(), 100);
    EXPECT_FALSE(s.rubSoundOn());
    EXPECT_TRUE(hc::Stopped(run.gh, s.loopSoundId()));
    // The brush goes back to the colour bowl; the panel rises and its bar empties.
    run.Up();
    run.gh.advance(0.5);
    EXPECT_EQ(s.handTool(hc::kDye)->position(), kParked);
    EXPECT_TRUE(s.tableBrush()->isVisible());
    EXPECT_EQ(s.progressPanel()->position(), eng::Vec2(500, 1370));
    EXPECT_FLOAT_EQ(s.progressBar()->percentage(), 0);
}

TEST(HairColorDye, OneMoveOverTwoMarkersRaisesBoth) {
    HairColorRun run(false, 2);  // markers 1 and 2 lie 29 and 25 apart
    PlayToTheBrush(run);
    HairColor& s = *run.scene;
    run.Take(hc::kDye);
    const eng::Vec2 between = (s.rubMarker(1)->position() + s.rubMarker(2)->position()) * 0.5f;
    run.Move(between - hc::kBrushTip);
    EXPECT_EQ(s.colourLayer(1)->opacity(), 4);
    EXPECT_EQ(s.colourLayer(2)->opacity(), 4);
    EXPECT_EQ(s.colourLayer(3)->opacity(), 0);
    EXPECT_NEAR(s.progressBar()->percentage(), 2 * 1.6 / 4, 1e-4);
}

TEST(HairColorDye, TheRubSoundStartsOnTheHairAndPlaysOnUntilTheLift) {
    HairColorRun run(false);
    PlayToTheBrush(run);
    run.Take(hc::kDye);
    run.Move({600, 300});
    EXPECT_EQ(run.gh.playCount("CreamRubSnd.mp3"), 0);
    run.Move(run.FingerOnMarker(2));
    run.Move(run.FingerOnMarker(2) + eng::Vec2{1, 0});
    EXPECT_EQ(run.gh.playCount("CreamRubSnd.mp3"), 1);
    const int id = run.scene->loopSoundId();
    run.Move({600, 300});  // off the hair it keeps playing
    EXPECT_FALSE(hc::Stopped(run.gh, id));
    EXPECT_TRUE(run.scene->rubSoundOn());
    run.Up();
    EXPECT_TRUE(hc::Stopped(run.gh, id));
    EXPECT_FALSE(run.scene->rubSoundOn());
}

// An early lift keeps every layer, mark and the bar; the brush is re-armed only once it is home, and
// its hint then points at the first layer not yet full.
TEST(HairColorDye, ReleasedEarlyKeepsTheProgress) {
    HairColorRun run(false, 1);
    PlayToTheBrush(run);
    HairColor& s = *run.scene;
    run.Take(hc::kDye);
    run.RubLayer(1);
    for (int i = 0; i < 10; ++i) run.Move(run.FingerOnMarker(3) + eng::Vec2{float(i % 2), 0});
    const float bar = s.progressBar()->percentage();
    run.Up();
    EXPECT_EQ(run.State(hc::kDye), kStepReleased);
    run.gh.advance(0.4);
    EXPECT_EQ(run.State(hc::kDye), kStepReleased) << "not re-armed while the brush flies home";
    run.Take(hc::kDye);
    run.Up();
    EXPECT_EQ(run.State(hc::kDye), kStepReleased);
    ASSERT_TRUE(run.WaitArmed(hc::kDye, 0.3));
    EXPECT_EQ(s.handTool(hc::kDye)->position(), kParked);
    EXPECT_TRUE(s.tableBrush()->isVisible());
    EXPECT_EQ(s.colourLayer(1)->tag(), 1);
    EXPECT_EQ(s.colourLayer(3)->opacity(), 40);
    EXPECT_FLOAT_EQ(s.progressBar()->percentage(), bar);
    EXPECT_EQ(s.progressPanel()->position(), eng::Vec2(500, 1070));
    eng::Node* hint = run.gh.findByTag(kHintTag, run.scene);
    ASSERT_NE(hint, nullptr);
    run.gh.advance(0.85);  // one slide: the hint rests at its end
    EXPECT_NEAR(hint->position().x, s.rubMarker(2)->position().x, 1);
    EXPECT_NEAR(hint->position().y, s.rubMarker(2)->position().y, 1);
}

TEST(HairColorDye, TheGirlsTwoLayersTakeNoughtPointEightPercentARaise) {
    HairColorRun run(true);
    PlayToTheBrush(run, 5);
    HairColor& s = *run.scene;
    run.Take(hc::kDye);
    // Her markers are tall: the tip counts well above and below the marker's point.
    const eng::Vec2 high = run.FingerOnMarker(1) + eng::Vec2{0, 70};
    run.Move(high);
    run.Move(high + eng::Vec2{1, 0});
    EXPECT_EQ(s.colourLayer(1)->opacity(), 8);
    EXPECT_NEAR(s.progressBar()->percentage(), 1.6, 1e-4);
    EXPECT_EQ(PictureOf(s.colourLayer(1)), "GHColor_Hclr5_1.png");
    run.RubLayer(1);
    run.RubLayer(2);
    EXPECT_EQ(run.State(hc::kDye), kStepDone);
    EXPECT_EQ(run.scene->targetArea()->position(), eng::Vec2(385, 735));
}

// ---- the timer clock and the hand-over ----------------------------------------------------------------

// Dyes every layer and answers the moment the brush is parked in the bowl.
double DyeAndWaitForTheBrush(HairColorRun& run) {
    PlayToTheBrush(run);
    run.Dye();
    eng::Sprite* brush = run.scene->handTool(hc::kDye);
    EXPECT_TRUE(run.gh.runUntil([&] { return brush->position() == kParked; }, 1));
    return run.gh.now();
}

class HandOverTest : public ::testing::TestWithParam<bool> {};

TEST_P(HandOverTest, TheClockRunsThenTheHairSpaTakesOver) {
    const bool girl = GetParam();
    HairColorRun run(girl);
    const double parked = DyeAndWaitForTheBrush(run);
    HairColor* s = run.scene;
    run.gh.advance(0.72);
    EXPECT_EQ(s->timerClock()->position(), eng::Vec2(384, 512));
    EXPECT_EQ(run.gh.playCount("Cmn_ClockSFX.mp3"), 1);
    run.gh.advance(4.3);
    EXPECT_FALSE(IsHairWash);
    EXPECT_FALSE(s->busy());
    ASSERT_TRUE(run.gh.runUntil([] { return IsHairWash; }, 1));
    EXPECT_NEAR(run.gh.now() - parked, 5.7, 0.02);
    EXPECT_TRUE(s->busy());
    EXPECT_EQ(s->timerClock()->position(), eng::Vec2(-416, 512));
    for (const char* hand : {"Cmn_BClkSA.png", "Cmn_BClkBA.png"})
        EXPECT_FLOAT_EQ(run.gh.findByPicture(hand, s)->rotation(), 0) << hand;
    run.gh.advance(0.45);
    EXPECT_EQ(run.gh.sceneName(), girl ? "GirlHairColor" : "BoyHairColor");
    ASSERT_TRUE(run.gh.runUntilScene(run.spaName(), 0.1));
    EXPECT_NEAR(run.gh.now() - parked, 6.2, 0.02);
    EXPECT_EQ(LEVEL, girl ? 5 : 6);
    EXPECT_TRUE(IsHairWash);
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, HandOverTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Girl" : "Boy"); });

TEST(HairColorHandOver, TheLevelButtonWorksUntilTheSceneStartsLeaving) {
    HairColorRun run(false);
    const double parked = DyeAndWaitForTheBrush(run);
    run.gh.runUntil([&] { return run.gh.now() >= parked + 5.0; }, 6);
    run.TapNode(*run.scene->levelButton());
    run.gh.advance(0.5);
    EXPECT_EQ(run.gh.sceneName(), "AdPopup");
    // The covered scene waits: after No it carries on and hands over.
    run.gh.advance(5);
    EXPECT_FALSE(IsHairWash);
    run.gh.back();
    ASSERT_TRUE(run.gh.runUntil([&] { return run.gh.sceneName() == "BoyHairColor"; }, 1));
    ASSERT_TRUE(run.gh.runUntilScene("BoyHairSpa", 2));
    EXPECT_TRUE(IsHairWash);
}

TEST(HairColorHandOver, ALevelTapJustBeforeTheEndPushesNothingOverTheLeavingScene) {
    HairColorRun run(false);
    const double parked = DyeAndWaitForTheBrush(run);
    run.gh.runUntil([&] { return run.gh.now() >= parked + 5.5; }, 6);
    run.TapNode(*run.scene->levelButton());  // its bounce ends after the scene began leaving
    EXPECT_EQ(run.gh.playCount("UITap1.mp3"), 1);
    run.gh.advance(0.35);
    EXPECT_TRUE(run.scene->leaving());
    EXPECT_TRUE(run.scene->busy()) << "the bounce's end leaves the busy flag set";
    EXPECT_EQ(run.gh.sceneName(), "BoyHairColor");
    run.TapNode(*run.scene->levelButton());
    run.gh.back();
    EXPECT_EQ(run.gh.playCount("UITap1.mp3"), 1);
    ASSERT_TRUE(run.gh.runUntilScene("BoyHairSpa", 1));
    run.gh.advance(2);
    EXPECT_EQ(run.gh.sceneName(), "BoyHairSpa");
}

TEST(HairColorHandOver, NothingOpensOnceTheSceneHasBeenLeftForTheLevelScreen) {
    HairColorRun run(true);
    const double parked = DyeAndWaitForTheBrush(run);
    run.gh.runUntil([&] { return run.gh.now() >= parked + 4.0; }, 5);
    run.gh.back();
    ASSERT_EQ(run.gh.sceneName(), "AdPopup");
    run.gh.runUntil([&] { return run.gh.now() >= parked + 5.0; }, 2);
    // The pop-up's Yes.
    eng::Node* yes = run.gh.findByPicture("Ad_Yes.png");
    ASSERT_NE(yes, nullptr);
    run.gh.tapNode(*yes);
    ASSERT_TRUE(run.gh.runUntilScene("LevelScreen", 2));
    run.gh.advance(5);
    EXPECT_EQ(run.gh.sceneName(), "LevelScreen");
    EXPECT_FALSE(IsHairWash);
}

}  // namespace
