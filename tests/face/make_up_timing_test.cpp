// The make-up's chain against the clock, at 60 and 240 frames a second: for each category the
// panel's slide, the wait from a pick to the arming, the applicator's turn and rest points, the
// spots and probe offsets, the 63 moves of a side, the flight home, the close with its sounds and the
// next tray tool's rise, and the celebration after the fifth close. Every value is written out by
// hand, not read back from the scene's tables; times are checked to the frame against node state and
// the sounds.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/scroll_view.h"
#include "face/MakeUp.h"
#include "shell/GameState.h"
#include "tests/face/make_up_support.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Vec2;

struct Category {
    Vec2 trayInView;
    Vec2 handRest;
    float restTurn, takenTurn;
    std::vector<Vec2> spots;  // rub markers 1 and 2 (the lips have one)
    Vec2 probe;               // from the finger
};
const std::array<Category, 6> kCategories{{
    {},
    {{425, 245}, {508, 173}, -62, -45, {{325, 557}, {425, 557}}, {-70, 70}},
    {{404, 213}, {530, 350}, 0, -25, {{378, 524}}, {-30, 50}},
    {{426, 240}, {538, 345}, 0, -25, {{330, 595}, {425, 595}}, {-30, 60}},
    {{390, 240}, {538, 345}, 0, -25, {{336, 600}, {436, 600}}, {-40, 70}},
    {{426, 210}, {}, 0, 0, {}, {}},
}};

class MakeUpTiming : public ::testing::TestWithParam<int>, public clocktest::FrameClock {
  protected:
    MakeUpTiming() : FrameClock(gh) {}
    void SetUp() override {
        gh.host().frameStep = 1.0 / GetParam();
        d.Open();
    }
    MakeUp* mu() const { return d.mu; }
    // A tap on a node, the mark at its lift (where the item buttons act).
    void TapMarkedAtLift(const eng::Node& n) {
        mark = gh.now() + Dt();
        gh.tapNode(n);
    }
    // Rubs a side with the tip on its spot; answers the moves it took to fill (the mark is the last).
    int FillSide(int c, int side) {
        const Vec2 at = kCategories[c].spots[side - 1] - kCategories[c].probe;
        int moves = 0;
        while (mu()->faceLayer(c, side)->tag() != 1 && moves < 200) {
            mark = gh.now();
            d.Move(at + Vec2{moves % 2 ? 1.f : -1.f, 0});
            ++moves;
        }
        return moves;
    }
    void PlayCategory(int c);

    gametest::GameHost gh;
    makeuptest::MakeUpDriver d{gh};
};

void MakeUpTiming::PlayCategory(int c) {
    const Category& cat = kCategories[c];
    SCOPED_TRACE("category " + std::to_string(c));
    ExpectAt(mu()->trayTool(c)->position(), cat.trayInView, "tray tool");
    // The panel waits 0.5 s and slides in for 0.5 s; then its list answers.
    mark = gh.now();
    d.Tap(d.At(mu()->trayTool(c)));
    HoldsAfter([&] { return !d.panels().sliding(); }, 0.5 + 0.5, "panel in");
    EXPECT_NEAR(d.panels().panel(c)->position().x, 685, 0.01);
    Frame();
    d.Reveal(c, 1);
    TapMarkedAtLift(*d.panels().button(c, 1));
    if (c == 5) {
        RunTo(Dt());
        EXPECT_EQ(mu()->closeButton(5)->opacity(), 255);  // live from the first pick
    } else {
        ExpectPlays("entry_sfx.mp3", {0});  // the progress panel drops in
        // The blush is armed 0.2 s after a pick; the others once the applicator has slid in.
        ArmsAfter(c, c == 1 ? 0.2 : 0.5);
        ExpectAt(mu()->handTool(c)->position(), cat.handRest, "applicator at rest");
        EXPECT_NEAR(mu()->handTool(c)->rotation(), cat.restTurn, 0.01);
        for (std::size_t i = 0; i < cat.spots.size(); ++i)
            ExpectAt(mu()->rubMarker(int(i) + 1)->position(), cat.spots[i], "spot " + std::to_string(i + 1));
        mark = gh.now();
        d.Take(c);
        ASSERT_EQ(mu()->StepState(c), kStepInHand);
        RunTo(0.2 + Dt());
        EXPECT_NEAR(mu()->handTool(c)->rotation(), cat.takenTurn, 0.01);
        for (int side = 1; side <= int(cat.spots.size()); ++side) {
            EXPECT_EQ(FillSide(c, side), 63) << "side " << side;  // 62 moves of 4, the 63rd fills it
            if (side == 1) ExpectAt(mu()->probe()->position(), d.finger + cat.probe, "probe");
        }
        ASSERT_EQ(mu()->StepState(c), kStepDone);
        EXPECT_EQ(mu()->closeButton(c)->opacity(), 255);
        ExpectAt(mu()->progressPanel()->position(), {500, 1070}, "progress panel in");
        d.Up();
        RunTo(0.5 + Dt());  // back home in 0.5 s, turned back in 0.2 s
        ExpectAt(mu()->handTool(c)->position(), cat.handRest, "applicator home");
        EXPECT_NEAR(mu()->handTool(c)->rotation(), cat.restTurn, 0.01);
    }
    gh.advance(0.5);
    gh.clearAudio();
    mark = gh.now();
    gh.tapNode(*mu()->closeButton(c));
    RunTo(1 + Dt());
    EXPECT_NEAR(d.panels().panel(c)->position().x, 985, 0.01);
    ExpectAt(mu()->trayTool(c)->position(), cat.trayInView - Vec2{0, 500}, "tray tool sunk");
    if (c < 5) ExpectAt(mu()->progressPanel()->position(), {500, 1370}, "progress panel out");
    if (c >= 2 && c <= 4)
        ExpectAt(mu()->handTool(c)->position(), cat.handRest + Vec2{500, 0}, "applicator out");
    if (c == 5) return;
    RunTo(2 + Dt());
    ExpectPlays("exit_sfx.mp3", {0.5});   // the panel's slide; the tools go silently
    ExpectPlays("entry_sfx.mp3", {1.5});  // the next tray tool's rise
    ExpectAt(mu()->trayTool(c + 1)->position(), kCategories[c + 1].trayInView, "next tray tool");
}

TEST_P(MakeUpTiming, EachCategoryRunsOnItsWaitsWithItsPointsAndTheLevelEnds2sAfterTheLastClose) {
    for (int c = 1; c <= 5; ++c) PlayCategory(c);
    RunTo(2 + 2 * Dt());
    ExpectPlays("Level Complete particle.mp3", {2});
}

TEST_P(MakeUpTiming, AnEarlyLiftSendsTheApplicatorHomeIn03sAndRearmsThen) {
    d.Call(1);
    d.Pick(1, 1);
    d.Take(1);
    const Vec2 at = kCategories[1].spots[0] - kCategories[1].probe;
    for (int i = 0; i < 20; ++i) d.Move(at);
    mark = gh.now();
    gh.upL(at.x, at.y);
    EXPECT_EQ(mu()->StepState(1), kStepReleased);
    ArmsAfter(1, 0.3);
    ExpectAt(mu()->handTool(1)->position(), kCategories[1].handRest, "applicator home");
    EXPECT_NEAR(mu()->handTool(1)->rotation(), -62, 0.01);
    EXPECT_EQ(mu()->faceLayer(1, 1)->opacity(), 80);  // 20 moves of 4 kept
}

INSTANTIATE_TEST_SUITE_P(Rates, MakeUpTiming, ::testing::Values(60, 240),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "fps"; });

}  // namespace
