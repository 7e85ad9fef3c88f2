// The facial's whole chain against the clock: every wait between one step's finishing touch and the
// next step's arming, where each tool rests and where the target lies when its step is armed, the
// spoon's drop points, the pour spots and the treatment's probe offsets. Every number here is written
// out by hand, not read back from the scene's tables, so a wrong table entry fails here; the clock runs
// in fixed steps and one run goes at 240 frames a second to show the waits do not hang on the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/geometry.h"
#include "face/BoyFacial.h"
#include "face/FacialScene.h"
#include "face/GirlFacial.h"
#include "shell/GameState.h"
#include "tests/support/game/GameHost.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Vec2;

constexpr Vec2 kBowlTarget{383, 380};
constexpr Vec2 kUpperTarget{361, 474};
constexpr Vec2 kFaceTarget{376, 571};
constexpr Vec2 kSpoonRest{455, 150};

// One delivery of the mixing chain: the step armed `armsAfter` seconds after the touch that finished
// the delivery before it, its tool resting at `rest` (its ingredient bowl at `bowlRest` for the spoon),
// its target at `target`; a spoonful goes to `drop`, a pour turns to `tilt` at `pourSpot`.
struct Delivery {
    int step;
    double armsAfter;
    Vec2 rest;
    Vec2 target;
    std::optional<Vec2> bowlRest = {};
    std::optional<Vec2> drop = {};
    double tilt = 0;
    std::optional<Vec2> pourSpot = {};
};

Delivery Spoon(int step, double after, Vec2 bowl, Vec2 drop, Vec2 target) {
    return {step, after, kSpoonRest, target, bowl, drop};
}
Delivery Pour(int step, double after, Vec2 rest, Vec2 target, double tilt, Vec2 spot) {
    return {step, after, rest, target, {}, {}, tilt, spot};
}
Delivery Mixer(double after) {
    return {7, after, {605, -6}, kUpperTarget};
}

// Waits after the bowl drop: the first ingredient 1.51 s; a second spoonful 1.7 s (0.5 s jump wait,
// 0.5 s jump, 0.2 s, 0.5 s back); a finished spoon ingredient's bowl is out 2.2 s after the touch;
// a tomato pour parks 3.3 s after it (0.5 tilt, 2 pour, 0.3 turn back, 0.5 home), a rose-water pour
// has its bottle out after 5.5 s, a coconut-oil pour after 4.5 s.
std::vector<Delivery> ChainOf(int recipe) {
    const Delivery tomato = Pour(9, 1.51, {600, 21}, kBowlTarget, -65, {468, 628});
    const Delivery rose = Pour(6, 3.2, {620, 96}, kUpperTarget, -115, {482, 606});
    switch (recipe) {
        case 1:
            return {tomato, Spoon(10, 3.3 + 1.51, {600, 30}, {190, 570}, kBowlTarget),
                    Spoon(10, 1.7, {600, 30}, {190, 570}, kBowlTarget), rose, Mixer(5.5 + 1)};
        case 2:
            return {tomato,
                    Spoon(11, 3.3 + 1.51, {600, 40}, {150, 600}, kBowlTarget),
                    Spoon(11, 1.7, {600, 40}, {150, 600}, kBowlTarget),
                    Pour(12, 2.2 + 1, {610, 90}, kBowlTarget, -65, {563, 455}),
                    Spoon(13, 4.5 + 0.51, {600, 35}, {200, 650}, kBowlTarget),
                    Mixer(2.2 + 1)};
        case 3:
            return {Spoon(4, 1.51, {610, 50}, {115, 548}, kUpperTarget),
                    Spoon(4, 1.7, {610, 50}, {180, 520}, kUpperTarget),
                    Spoon(5, 2.2 + 1, {610, 50}, {247, 576}, kUpperTarget),
                    Spoon(5, 1.7, {610, 50}, {300, 560}, kUpperTarget),
                    rose,
                    Mixer(5.5 + 1)};
        default: {
            Delivery roseAfterHoney = rose;
            roseAfterHoney.armsAfter = 2.2 + 0.51;
            return {Spoon(4, 1.51, {610, 50}, {115, 548}, kUpperTarget),
                    Spoon(11, 2.2 + 1.51, {600, 40}, {150, 600}, kBowlTarget),
                    Spoon(14, 2.2 + 1.1, {600, 35}, {300, 550}, kBowlTarget), roseAfterHoney, Mixer(5.5 + 1)};
        }
    }
}

struct Run {
    bool girl;
    int recipe;
    int fps;
};
void PrintTo(const Run& r, std::ostream* os) {
    *os << (r.girl ? "girl" : "boy") << ", recipe " << r.recipe << ", " << r.fps << " fps";
}

class FacialTiming : public ::testing::TestWithParam<Run>,
                     public gametest::OwnGame,
                     public gametest::ActivityDriver,
                     public clocktest::FrameClock {
  protected:
    FacialTiming() : ActivityDriver(ownGame), FrameClock(ownGame) {}
    void SetUp() override {
        gh.host().frameStep = 1.0 / GetParam().fps;
        CHARNO = GetParam().girl ? 2 : 1;
        gh.launch();
        opened = gh.now();
        gh.stage().replaceAllScenes(GetParam().girl ? GirlFacial::createScene() : BoyFacial::createScene(),
                                    0);
        Frame();
        scene = dynamic_cast<FacialScene*>(gh.layer());
        Drive(scene);
        ASSERT_NE(scene, nullptr);
    }
    void ExpectAt(const eng::Node* n, Vec2 p, const std::string& what, float tol = 0.01f) {
        ASSERT_NE(n, nullptr) << what;
        FrameClock::ExpectAt(n->position(), p, what, tol);
    }

    // The move whose handler runs at the mark.
    void MarkedMove(Vec2 p) {
        mark = gh.now();
        Move(p);
    }
    void MarkedTap(const eng::Node& n) {
        const Vec2 p = CentreOf(n);
        mark = gh.now();
        Tap(p);
    }

    void PlayStart();
    void PlayMixing(const std::vector<Delivery>& chain);
    void PlayTreatment();

    FacialScene* scene = nullptr;
    double opened = 0;
};

// The start, the girl's cap, the table bowl, the recipe and the bowl drop.
void FacialTiming::PlayStart() {
    mark = opened;
    if (GetParam().girl) {
        ArmsAfter(15, 1.0);
        ExpectAt(scene->trayTool(15), {380, 202}, "cap tray tool");
        Down(CentreOf(*scene->trayTool(15)));
        MarkedMove(scene->targetArea()->position());
        ASSERT_EQ(scene->StepState(15), kStepDone);
        Up();
        ArmsAfter(1, 0.3 + 0.5 + 0.5 + 0.2);  // cap flight, page wait, page rise, 0.2 s
        ExpectAt(scene->tableBowl(), {384, 230}, "table bowl");
        ExpectAt(scene->tableBrush(), {396, 261}, "table brush");
    } else {
        ArmsAfter(1, 1.0);
    }
    MarkedTap(*scene->tableBowl());
    ArmsAfter(2, 0.3 + 0.5 + 0.1);  // the frame's wait, its growth, 0.1 s
    ExpectPlays("ZoomIn.mp3", {0.3});
    MarkedTap(*scene->popupBox(GetParam().recipe));
    ArmsAfter(3, 0.1 + 0.15 + 0.5 + 0.51);  // pulse, wait, tray slides in, armed 0.51 s later
    ExpectAt(scene->sideTray(), {598, -20}, "side tray");
    ExpectAt(scene->trayTool(3), {615, 40}, "side-tray bowl");
    ExpectAt(scene->targetArea(), kBowlTarget, "bowl target");
    Down(CentreOf(*scene->trayTool(3)));
    MarkedMove(kBowlTarget);
    ASSERT_EQ(scene->StepState(3), kStepDone);
    Up();
}

void FacialTiming::PlayMixing(const std::vector<Delivery>& chain) {
    for (const Delivery& d : chain) {
        SCOPED_TRACE("step " + std::to_string(d.step));
        ArmsAfter(d.step, d.armsAfter);
        ExpectAt(scene->trayTool(d.step), d.rest, "rest point");
        if (d.bowlRest) ExpectAt(scene->ingredientBowl(d.step), *d.bowlRest, "ingredient bowl");
        ExpectAt(scene->targetArea(), d.target, "target");
        Down(CentreOf(*scene->trayTool(d.step)));
        ASSERT_EQ(scene->StepState(d.step), kStepInHand);
        MarkedMove(d.target);
        ASSERT_EQ(scene->StepState(d.step), kStepDone);
        Up();
        if (d.drop) {
            RunTo(0.8);  // arrived at 0.5 s, leaves at 1.2 s
            ExpectAt(scene->spoon(), *d.drop, "drop point");
            ExpectPlays("drop_in_bowl.mp3", {0.5});
        }
        if (d.pourSpot) {
            RunTo(0.5);
            ExpectAt(scene->handTool(d.step), *d.pourSpot, "pour spot", 0.5f);
            EXPECT_NEAR(scene->handTool(d.step)->rotation(), d.tilt, 0.01);
            ExpectPlays("Common_WaterPourSnd.mp3", {0.5});
        }
        if (d.step == 7) {
            RunTo(0.5);
            ExpectAt(scene->handTool(7), {355, 535}, "mixing point", 0.5f);
            ExpectPlays("MixingSfx.mp3", {0.5});
            RunTo(0.5 + 6 - 2 * Dt());  // five stirs of 1.2 s
            EXPECT_EQ(gh.audio().state(scene->loopSoundId()), eng::RecordingAudio::State::Playing);
            RunTo(0.5 + 6 + Dt());
            EXPECT_EQ(gh.audio().state(scene->loopSoundId()), eng::RecordingAudio::State::Stopped);
        }
    }
}

// Brush, timer clock, sponge, shower, towel, and the celebration when the cleaning page is down.
void FacialTiming::PlayTreatment() {
    // The mixer parks 7.5 s after its touch (0.5 in, 6 stirring, 0.5, 0.5 out); the pop-up has shrunk
    // 2 s later (tray 0.5 wait, 0.5 out, 0.5 wait, 0.5 zoom out); the brush 1 s after that.
    ArmsAfter(31, 7.5 + 2 + 1);
    ExpectAt(scene->maskBowl(), {384, 230}, "mask bowl");
    ExpectAt(scene->trayTool(31), {437, 306}, "brush");
    ExpectAt(scene->targetArea(), kFaceTarget, "brush target");
    Down(CentreOf(*scene->trayTool(31)));
    const Vec2 onFace = kFaceTarget + Vec2{25, -100};
    int moves = 0;
    while (scene->StepState(31) == kStepInHand && moves < 300) {
        MarkedMove(onFace + Vec2{moves % 2 ? 1.f : -1.f, 0});
        if (moves == 0) ExpectAt(scene->probe(), finger + Vec2{-25, 100}, "brush probe");
        ++moves;
    }
    EXPECT_EQ(moves, 127);  // 126 raise the mask by 2 to 252, one more completes it
    Up();
    // The brush home in 0.5 s, 1 s, then the clock ticks 0.7 s into its 5.7 s run.
    RunTo(0.5 + 1 + 0.7 + Dt());
    ExpectPlays("Cmn_ClockSFX.mp3", {0.5 + 1 + 0.7});
    // After the clock the towel has risen 1.6 + 0.7 s on; the sponge 0.51 s after that.
    ArmsAfter(32, 0.5 + 1 + 5.7 + 1.6 + 0.7 + 0.51);
    // From the clock's end: the pack page sinks after 0.5 s; the cleaning page's tools rise after
    // 1.2, 1.4 and 1.6 s; the panel drops when the towel is up.
    const double clockEnd = 0.5 + 1 + 5.7;
    ExpectPlays("exit_sfx.mp3", {0 /* panel out at once */, clockEnd + 0.5});
    ExpectPlays("entry_sfx.mp3", {clockEnd + 1.2, clockEnd + 1.4, clockEnd + 1.6, clockEnd + 1.6 + 0.7});
    ExpectAt(scene->trayTool(32), {128, 226}, "sponge dish");
    ExpectAt(scene->trayTool(33), {376, 208}, "shower");
    ExpectAt(scene->trayTool(34), {646, 208}, "towel");
    ExpectAt(scene->progressPanel(), {500, 1070}, "progress panel", 0.5f);
    ExpectAt(scene->targetArea(), kFaceTarget, "sponge target");
    Down(CentreOf(*scene->trayTool(32)));
    moves = 0;
    while (scene->StepState(32) == kStepInHand && moves < 300) {
        MarkedMove(kFaceTarget + Vec2{moves % 2 ? 1.f : -1.f, 0});
        if (moves == 0) ExpectAt(scene->probe(), finger, "sponge probe");
        ++moves;
    }
    EXPECT_EQ(moves, 124);  // 123 take the mask down to 9, one more completes it
    Up();
    ArmsAfter(33, 0.5 + 0.51);  // dirt overlay out 0.5 s, panel in, 0.51 s
    Down(CentreOf(*scene->trayTool(33)));
    moves = 0;
    while (scene->StepState(33) == kStepInHand && moves < 300) {
        MarkedMove(kFaceTarget + Vec2{moves % 2 ? 1.f : -1.f, -170});
        if (moves == 0) ExpectAt(scene->probe(), finger + Vec2{0, 170}, "shower probe");
        ++moves;
        const int shown = moves / 5;
        if (shown >= 1) {
            EXPECT_TRUE(scene->waterDrop(shown)->isVisible()) << "after move " << moves;
        }
        if (shown < 10) {
            EXPECT_FALSE(scene->waterDrop(shown + 1)->isVisible()) << "after move " << moves;
        }
    }
    EXPECT_EQ(moves, 50);  // a drop every fifth move, ten drops
    Up();
    ArmsAfter(34, 0.5 + 0.1);
    // The drops stand on the face spa's points; the towel's hint goes to the first one.
    const Vec2 drops[] = {{310, 582}, {332, 557}, {372, 592}, {420, 562}, {452, 594},
                          {395, 645}, {359, 646}, {379, 620}, {401, 578}, {341, 583}};
    for (int i = 1; i <= 10; ++i)
        EXPECT_NEAR(scene->waterDrop(i)->position().x, drops[i - 1].x, 0.01) << "drop " << i;
    Down(CentreOf(*scene->trayTool(34)));
    for (int i = 1; i <= 10 && scene->StepState(34) == kStepInHand; ++i)
        if (scene->waterDrop(i)->isVisible()) MarkedMove(CentreOf(*scene->waterDrop(i)));
    ASSERT_EQ(scene->StepState(34), kStepDone);
    Up();
    // Towel home 0.5 s; the towel, last of the page, sinks after 0.9 s for 0.7 s.
    RunTo(0.5 + 0.9 + 0.7 + 2 * Dt());
    ExpectPlays("exit_sfx.mp3", {0.5 + 0.5, 0.5 + 0.7, 0.5 + 0.9});
    ExpectPlays("Level Complete particle.mp3", {0.5 + 0.9 + 0.7});
}

TEST_P(FacialTiming, EveryStepArmsAfterItsChainedWaitsWithItsToolsInPlace) {
    PlayStart();
    PlayMixing(ChainOf(GetParam().recipe));
    PlayTreatment();
}

INSTANTIATE_TEST_SUITE_P(Recipes, FacialTiming,
                         ::testing::Values(Run{false, 1, 60}, Run{false, 2, 60}, Run{false, 3, 60},
                                           Run{false, 4, 60}, Run{true, 1, 60}, Run{true, 4, 60},
                                           Run{false, 2, 240}, Run{true, 3, 240}),
                         [](const auto& info) {
                             const Run& r = info.param;
                             return std::string(r.girl ? "Girl" : "Boy") + "Recipe" +
                                    std::to_string(r.recipe) + "At" + std::to_string(r.fps) + "fps";
                         });

}  // namespace
