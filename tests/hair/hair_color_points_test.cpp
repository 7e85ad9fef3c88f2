// The hair colour's targets, probes and rub markers, and the waits of its chain, written out as the
// numbers of the scene's design for both characters: where each mixing tool must be brought and
// with which point, where the dye markers sit for every hair style, and when each step comes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/progress_bar.h"
#include "hair/BoyHairColor.h"
#include "hair/GirlHairColor.h"
#include "shell/GameState.h"
#include "shell/SceneRegistry.h"
#include "tests/hair/hair_color_support.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Vec2;

constexpr Vec2 kDyeTarget{385, 735};
constexpr Vec2 kBrushTip{-60, 100};  // the brush's probe from the finger

using haircolortest::EnsureHairSpa;

class HairColorPoints : public chaintest::ChainFixture {
  protected:
    HairColor* Open(bool girl, int hairStyle) {
        EnsureHairSpa(girl ? "GirlHairSpa" : "BoyHairSpa");
        CHARNO = girl ? 2 : 1;
        HairStyleNo = hairStyle;
        hc = OpenScene<HairColor>(girl ? &GirlHairColor::createScene : &BoyHairColor::createScene);
        LEVEL = girl ? 5 : 6;
        return hc;
    }

    HairColor* hc = nullptr;
};

// ---- the dye markers of every hair style -----------------------------------------------------------

struct DyeRow {
    const char* name;
    bool girl;
    int hairStyle;
    std::vector<Vec2> markers;
};

void PrintTo(const DyeRow& row, std::ostream* os) {
    *os << row.name;
}

const DyeRow kDyeRows[] = {
    {"BoyStyle1", false, 1, {{304, 717}, {350, 743}, {467, 714}}},
    {"BoyStyle2", false, 2, {{318, 704}, {347, 729}, {361, 758}, {430, 723}}},
    {"BoyStyle3", false, 3, {{373, 663}, {396, 704}, {385, 733}}},
    {"BoyStyle4", false, 4, {{300, 700}, {347, 723}, {430, 735}}},
    {"BoyStyle5", false, 5, {{330, 688}, {354, 717}, {404, 715}, {427, 700}}},
    {"BoyStyle6", false, 6, {{343, 690}, {389, 698}, {427, 702}, {458, 708}}},
    {"BoyStyle7", false, 7, {{300, 711}, {366, 705}, {413, 729}, {455, 716}}},
    {"BoyStyle8", false, 8, {{329, 727}, {374, 723}, {409, 708}, {446, 717}}},
    {"BoyStyle9", false, 9, {{337, 699}, {384, 700}, {382, 749}, {427, 732}}},
    {"BoyStyle10", false, 10, {{310, 710}, {384, 742}, {420, 704}, {449, 750}}},
    {"BoyStyle11", false, 11, {{334, 710}, {380, 715}}},
    {"BoyStyle0", false, 0, {{334, 710}, {380, 715}}},
    {"Girl", true, 1, {{278, 616}, {474, 602}}},
    {"GirlWhateverTheStyle", true, 7, {{278, 616}, {474, 602}}},
};

class DyeMarkersOfEveryStyle : public HairColorPoints, public ::testing::WithParamInterface<DyeRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, DyeMarkersOfEveryStyle, ::testing::ValuesIn(kDyeRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DyeMarkersOfEveryStyle, LayersAndMarkersSitWhereTheStyleSaysAndTheBrushTipFillsEach) {
    const DyeRow& row = GetParam();
    Open(row.girl, row.hairStyle);
    ASSERT_NE(hc, nullptr);
    const int n = int(row.markers.size());
    ASSERT_EQ(hc->colourLayerCount(), n);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE("marker " + std::to_string(k));
        eng::Sprite* m = hc->rubMarker(k);
        if (k > n) {
            EXPECT_EQ(m->position(), kParked);
            continue;
        }
        EXPECT_POINT(m->position(), row.markers[k - 1].x, row.markers[k - 1].y);
        EXPECT_EQ(m->scaleX(), row.girl ? 1.5f : 1.0f);
        EXPECT_EQ(m->scaleY(), row.girl ? 4.0f : 1.0f);
    }

    // Straight to the dyeing: the brush's tip, 60 left of and 100 above the finger, on each marker
    // raises that layer (and any other whose marker it also meets) until all are full.
    hc->ShowIndication(HairColor::kDyeStep);
    gh.host().step(gh.host().frameStep);
    EXPECT_POINT(Target(), kDyeTarget.x, kDyeTarget.y);
    Down(CentreOf(*hc->colourBowl()));
    ASSERT_EQ(State(HairColor::kDyeStep), kStepInHand);
    for (int k = 1; k <= n && State(HairColor::kDyeStep) == kStepInHand; ++k) {
        if (hc->colourLayer(k)->tag() == 1) continue;  // filled with a neighbour
        const Vec2 finger = row.markers[k - 1] - kBrushTip;
        tl.Mark();
        Move(finger);
        EXPECT_POINT(Probe(), row.markers[k - 1].x, row.markers[k - 1].y);
        EXPECT_GT(hc->colourLayer(k)->opacity(), 0) << "layer " << k;
        for (int i = 0; i < 70 && hc->colourLayer(k)->tag() != 1; ++i) {
            tl.Mark();
            Move(finger + Vec2{float(i % 2), 0});
        }
        EXPECT_EQ(hc->colourLayer(k)->tag(), 1) << "layer " << k;
    }
    EXPECT_EQ(State(HairColor::kDyeStep), kStepDone);
    ExpectBurst(0, kDyeTarget, "the dye's burst, with the move that fills the last layer");
}

// ---- the mixing targets and the chain --------------------------------------------------------------

class HairColorChain : public HairColorPoints, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(BothCharacters, HairColorChain, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Girl" : "Boy"; });

// A mixing tool: the target it must reach, and where the finger is when its hit point is there.
struct MixRow {
    int step;
    Vec2 target;
    Vec2 probeFromFinger;
};

const MixRow kMixRows[] = {
    {3, {366, 427}, {0, 0}}, {4, {366, 427}, {0, 0}}, {5, {367, 418}, {0, 0}},
    {6, {374, 349}, {0, 0}}, {7, {365, 408}, {0, 0}}, {8, {368, 382}, {0, -80}},
};

TEST_P(HairColorChain, EveryTargetProbeAndWaitFromTheTableBowlToTheHandOver) {
    const bool girl = GetParam();
    Open(girl, 3);
    ASSERT_NE(hc, nullptr);
    EXPECT_WAIT(Armed(1), 1.0, "the table bowl");
    tl.Mark();
    Tap(CentreOf(*hc->tableBowl()));
    EXPECT_WAIT(Armed(31), 0.9, "the colour choice, 0.1 s after the frame is full");
    EXPECT_WAIT(tl.Sound("ZoomIn.mp3"), 0.3, "the frame's zoom");
    tl.Mark();
    Tap(CentreOf(*hc->popupBox(2)));
    EXPECT_EQ(HairColorNo, 2);
    EXPECT_WAIT(Armed(2), 1.21, "the bowl, 0.51 s after the side tray starts in");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 0.7, "the side tray");

    // The bowl: the probe at the finger onto (383,380); the mixing starts 1.3 s after its burst.
    EXPECT_POINT(Target(), 383, 380);
    EXPECT_POINT(hc->trayTool(2)->position(), 615, 40);
    Down(hc->trayTool(2)->position());
    tl.Mark();
    Move({383, 380});
    EXPECT_POINT(Probe(), 383, 380);
    EXPECT_EQ(State(2), kStepDone);
    Up({383, 380});
    EXPECT_WAIT(Armed(3), 1.6, "the first powder");
    ExpectBurst(0.3, {383, 380}, "the bowl's burst, once it has landed");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3", 1), 1.0, "the side tray back");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3", 2), 1.0, "the first powder, with it");

    for (const MixRow& row : kMixRows) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        if (row.step > 3) {
            ASSERT_GE(Armed(row.step, 30), 0);
        }
        EXPECT_POINT(Target(), row.target.x, row.target.y);
        Down(CentreOf(*hc->trayTool(row.step)));
        ASSERT_EQ(State(row.step), kStepInHand);
        // Away from the bowl first: the probe follows the finger.
        Move({200, 600});
        EXPECT_POINT(Probe(), 200 + row.probeFromFinger.x, 600 + row.probeFromFinger.y);
        EXPECT_EQ(State(row.step), kStepInHand);
        const Vec2 finger = row.target - row.probeFromFinger;
        Move(finger);
        EXPECT_EQ(State(row.step), kStepDone);
        Up(finger);
    }

    // The dyeing comes 1.1 s after the pop-up has closed, at (385,735).
    ASSERT_GE(Armed(9, 30), 0);
    EXPECT_POINT(Target(), kDyeTarget.x, kDyeTarget.y);
    Down(CentreOf(*hc->colourBowl()));
    for (int k = 1; k <= hc->colourLayerCount(); ++k) {
        const Vec2 finger = hc->rubMarker(k)->position() - kBrushTip;
        for (int i = 0; i < 70 && hc->colourLayer(k)->tag() != 1 && State(9) == kStepInHand; ++i) {
            tl.Mark();  // the move that completes the dyeing starts the hand-over
            Move(finger + Vec2{float(i % 2), 0});
        }
    }
    ASSERT_EQ(State(9), kStepDone);
    Up(hc->rubMarker(1)->position());
    ExpectBurst(0, kDyeTarget, "the dye's burst");
    // The brush is home at 0.5 s; the tick 0.7 s later; the wash is set at 5.7 s and the hair spa
    // opens at 6.2 s after that.
    RunTo(0.5 + 5.7 - 0.005);
    EXPECT_FALSE(IsHairWash);
    RunTo(0.5 + 5.7);
    EXPECT_TRUE(IsHairWash);
    EXPECT_WAIT(tl.Sound("Cmn_ClockSFX.mp3"), 1.2, "the timer clock's tick");
    EXPECT_EQ(gh.sceneName(), girl ? "GirlHairColor" : "BoyHairColor");
    RunTo(0.5 + 6.2 + 0.3);
    EXPECT_EQ(gh.sceneName(), girl ? "GirlHairSpa" : "BoyHairSpa");
    EXPECT_EQ(LEVEL, girl ? 5 : 6);
}

}  // namespace
