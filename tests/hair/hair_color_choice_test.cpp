// The hair colour's set-up per character and the colour pop-up: when a box can be picked, and what a
// pick changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/strf.h"
#include "tests/hair/hair_color_support.h"
#include "tests/support/test_names.h"

namespace {

using eng::strf;
using haircolortest::HairColorRun;
using haircolortest::PictureOf;
namespace hc = haircolortest;

// One row per earlier choice of hair and beard. The rows cover beard 0, which has its own Cmn_
// picture, beards 5 and 9, which use the BeardS_shape pictures, and beard 10, which shows none.
// The beard field must point to a string even when nothing is shown, since the test reads its
// first character.
struct LookCase {
    int hairStyle;
    int beardStyle;
    const char* hair;
    const char* beard;  // "" when the beard is hidden
};

class BoyLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(BoyLookTest, HairAndBeardFollowTheEarlierChoices) {
    const LookCase c = GetParam();
    HairColorRun run(false, c.hairStyle, c.beardStyle);
    const Character& ch = run.scene->character();
    EXPECT_EQ(PictureOf(ch.hair), c.hair);
    if (*c.beard) {
        EXPECT_TRUE(ch.beard->isVisible());
        EXPECT_EQ(PictureOf(ch.beard), c.beard);
    } else {
        EXPECT_FALSE(ch.beard->isVisible());
    }
    // The colour layers lie on the hair at its centre, unseen until the dye is rubbed in.
    const DyeMarkers markers = BoyHairColor::MarkersFor(c.hairStyle);
    // Stops the test here on a mismatch, because the loop below looks up a layer for each number
    // up to this count. It also ties the number of layers to the number of rub markers for the
    // style.
    ASSERT_EQ(run.scene->colourLayerCount(), markers.count);
    for (int k = 1; k <= markers.count; ++k) {
        eng::Sprite* layer = run.scene->colourLayer(k);
        // The layer is a child of the hair, so the position checked next is measured within the
        // hair and not on the screen.
        EXPECT_EQ(layer->parent(), ch.hair);
        EXPECT_EQ(layer->position(), eng::Vec2(210, 165));
        EXPECT_EQ(layer->opacity(), 0);
        // Before a pick the layers already carry colour 1, so style 4 has HColor_Stl4Clr1_2.png as
        // its second layer.
        EXPECT_EQ(PictureOf(layer), strf("HColor_Stl%dClr1_%d.png", c.hairStyle, k));
    }
}

INSTANTIATE_TEST_SUITE_P(HairColor, BoyLookTest,
                         ::testing::Values(LookCase{1, 0, "Cmn_BoyHair1.png", "Cmn_BoyBeard0.png"},
                                           LookCase{4, 10, "Cmn_BoyHair4.png", ""},
                                           LookCase{10, 5, "Cmn_BoyHair10.png", "BeardS_shape5.png"},
                                           LookCase{11, 9, "Cmn_BoyHair11.png", "BeardS_shape9.png"}),
                         [](const auto& info) {
                             // Test names must be unique within the suite and hold no spaces or
                             // punctuation, so a name is built from both numbers.
                             return "Hair" + testnames::Number(info.param.hairStyle) + "Beard" +
                                    testnames::Number(info.param.beardStyle);
                         });

TEST(HairColorLook, TheGirlWearsHerCutHairWithHerBackHairBehind) {
    HairColorRun run(true, 7);  // her scene reads no hair style
    const Character& ch = run.scene->character();
    EXPECT_EQ(PictureOf(ch.hair), "GHairCut_Hstep7.png");
    EXPECT_EQ(ch.hair->position(), eng::Vec2(213, 328));
    EXPECT_EQ(ch.hair->zOrder(), 0);
    EXPECT_EQ(ch.backHair->position(), eng::Vec2(213, 328));
    // The lower order draws the back hair beneath the front hair, which sits at 0.
    EXPECT_EQ(ch.backHair->zOrder(), -2);
    EXPECT_TRUE(ch.backHair->isVisible());
    // The girl has no beard node at all, unlike a boy with a hidden one, so shared code has to
    // test the pointer before using it.
    EXPECT_EQ(ch.beard, nullptr);
    ASSERT_EQ(run.scene->colourLayerCount(), 2);
    EXPECT_EQ(PictureOf(run.scene->colourLayer(1)), "GHColor_Hclr1_1.png");
    EXPECT_EQ(PictureOf(run.scene->colourLayer(2)), "GHColor_Hclr1_2.png");
    // Her two markers are tall boxes on either side of the head.
    EXPECT_EQ(run.scene->rubMarker(1)->position(), eng::Vec2(278, 616));
    EXPECT_EQ(run.scene->rubMarker(2)->position(), eng::Vec2(474, 602));
    EXPECT_FLOAT_EQ(run.scene->rubMarker(2)->scaleX(), 1.5f);
    EXPECT_FLOAT_EQ(run.scene->rubMarker(2)->scaleY(), 4);
    // She uses two markers, matching her two colour layers, and the third rests at the parking
    // point.
    EXPECT_EQ(run.scene->rubMarker(3)->position(), kParked);
}

TEST(HairColorPopup, ABoxTakesNoPickUntilThePopupHasStoodStill) {
    HairColorRun run(false);
    ASSERT_TRUE(run.WaitArmed(hc::kTableBowl, 2));
    EXPECT_NEAR(run.gh.now(), 1.0, 0.02);
    run.TapNode(*run.scene->tableBowl());
    EXPECT_EQ(run.State(hc::kTableBowl), kStepDone);
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 1);

    eng::Node* box = run.scene->popupBox(2);
    run.gh.advance(0.5);  // still growing
    run.TapNode(*box);
    run.gh.advance(0.25);  // full size, but not yet armed
    run.TapNode(*box);
    // Both early taps were ignored: the step is still locked and the global colour number keeps
    // its starting value.
    EXPECT_EQ(run.State(hc::kColour), kStepLocked);
    EXPECT_EQ(HairColorNo, 1);
    EXPECT_EQ(run.gh.playCount("ZoomIn.mp3"), 1);
    EXPECT_FLOAT_EQ(run.scene->popupFrame()->scale(), 1);

    // The step arms only after the 0.75 s already run, at most 0.2 s later. The same tap on the
    // same box then counts, which shows that the timing and not the place blocked the earlier
    // ones.
    ASSERT_TRUE(run.WaitArmed(hc::kColour, 0.2));
    run.TapNode(*box);
    EXPECT_EQ(run.State(hc::kColour), kStepDone);
    EXPECT_EQ(HairColorNo, 2);
    EXPECT_EQ(run.gh.playCount("TapButton.mp3"), 1) << "a pick plays only the burst's sounds";
}

TEST(HairColorPopup, ATouchBetweenTheBoxesPicksNothing) {
    HairColorRun run(true);
    run.OpenPopup();
    run.Down({380, 643});  // between boxes 1 and 2
    run.Up();
    run.Down({160, 280});  // beside box 5, below box 3
    run.Up();
    // A miss leaves the step armed, so the player can still pick afterwards.
    EXPECT_EQ(run.State(hc::kColour), kStepArmed);
}

struct ColourCase {
    bool girl;
    int colour;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ColourCase. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << (c.girl ? "girl" : "boy") << " colour " << c.colour;
}

class ColourPickTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourPickTest, EveryPictureOfTheColourChangesAtOnce) {
    const ColourCase c = GetParam();
    // Style 2 is fixed for every case because the boy's layer names contain it: colour 3 gives
    // HColor_Stl2Clr3_1.png, while the girl's is GHColor_Hclr3_1.png.
    HairColorRun run(c.girl, 2);
    run.PickColour(c.colour);
    HairColor& s = *run.scene;
    const int i = c.colour;
    EXPECT_EQ(PictureOf(s.bowlLayer(hc::kFirstTube)), strf("HColor_TubeIB%d.png", i));
    EXPECT_EQ(PictureOf(s.handTool(hc::kFirstTube)), strf("HColor_Utool5_%d.png", i));
    EXPECT_EQ(PictureOf(s.bowlLayer(hc::kBottle)), strf("HColor_SprayLIB%d.png", i));
    EXPECT_EQ(PictureOf(s.trayTool(hc::kBottle)), strf("HColor_Ptool7_%d.png", i));
    EXPECT_EQ(PictureOf(s.handTool(hc::kBottle)), strf("HColor_Utool7_%d.png", i));
    EXPECT_EQ(PictureOf(s.colourBowl()), strf("HColor_PColorBowl%d.png", i));
    EXPECT_EQ(PictureOf(s.handTool(hc::kDye)), strf("HColor_PTool9_%d.png", i));
    for (int k = 1; k <= s.colourLayerCount(); ++k) {
        const std::string want =
            c.girl ? strf("GHColor_Hclr%d_%d.png", i, k) : strf("HColor_Stl2Clr%d_%d.png", i, k);
        EXPECT_EQ(PictureOf(s.colourLayer(k)), want);
        // The pick swaps the picture only; the layer stays transparent.
        EXPECT_EQ(s.colourLayer(k)->opacity(), 0);
    }
    // The box pulses, the boxes go, the side tray brings the empty bowl, and the bowl is armed.
    float least = 1;
    // Steps one frame at a time and keeps the smallest scale seen, since one longer advance would
    // show only the end of the pulse. The box dips to about 0.8 and settles at 0.9, still visible.
    for (int f = 0; f < 12; ++f) {
        run.gh.step();
        least = std::min(least, s.popupBox(i)->scale());
    }
    EXPECT_NEAR(least, 0.8f, 0.01f);
    EXPECT_FLOAT_EQ(s.popupBox(i)->scale(), 0.9f);
    EXPECT_TRUE(s.popupBox(i)->isVisible());
    run.gh.advance(0.5);
    // By now all five boxes are hidden, the picked one included.
    for (int b = 1; b <= 5; ++b) EXPECT_FALSE(s.popupBox(b)->isVisible());
    EXPECT_EQ(run.gh.playCount("entry_sfx.mp3"), 1);
    ASSERT_TRUE(run.WaitArmed(hc::kBowl, 0.6));
    // Compared exactly, so the tray must have finished its slide by the time the bowl is armed.
    EXPECT_EQ(s.sideTray()->position(), eng::Vec2(598, -20));
    EXPECT_EQ(s.trayTool(hc::kBowl)->position(), eng::Vec2(615, 40));
}

// Each of the five colours runs for both characters, as their layer pictures follow different name
// patterns.
INSTANTIATE_TEST_SUITE_P(AllColours, ColourPickTest,
                         ::testing::Values(ColourCase{false, 1}, ColourCase{false, 2}, ColourCase{false, 3},
                                           ColourCase{false, 4}, ColourCase{false, 5}, ColourCase{true, 1},
                                           ColourCase{true, 2}, ColourCase{true, 3}, ColourCase{true, 4},
                                           ColourCase{true, 5}),
                         [](const auto& info) {
                             return std::string(info.param.girl ? "Girl" : "Boy") + "Colour" +
                                    std::to_string(info.param.colour);
                         });

}  // namespace

namespace {

// A step with no row of its own is still armed, with the target and the hint left as they are.
TEST(HairColorIndication, AStepWithoutARowIsArmedAndMovesNothing) {
    HairColorRun run(false);
    ASSERT_TRUE(run.WaitArmed(hc::kTableBowl, 2));
    // Read only once the table bowl is armed, so the comparison below starts from the position
    // that step left.
    const eng::Vec2 target = run.scene->targetArea()->position();
    run.scene->ShowIndication(20);
    EXPECT_EQ(run.State(20), kStepArmed);
    EXPECT_EQ(run.scene->targetArea()->position(), target);
}

}  // namespace
