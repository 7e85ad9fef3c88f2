// The beard style's whole chain against the clock, for a trimmed style and for the clean shave: every
// wait from a step's finishing touch to the next arming, each step's target area, the tray tools'
// rest points, the cut points and rub markers, each tool's probe offset and each step's count of
// moves, spots or drops. The numbers are written out by hand, not read back from the scene's tables,
// so a wrong table entry fails here; the clock runs in fixed steps, and one run goes at 240 frames a
// second.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "tests/face/beard_support.h"
#include "tests/frame/twinkle_check.h"
#include "tests/support/game/Timeline.h"

namespace {

using beardtest::BeardRun;
using eng::Vec2;

// Probe offsets from the finger, by step.
const std::map<int, Vec2> kProbe = {{1, {70, 100}},  {2, {40, 100}},  {3, {-60, 150}}, {4, {0, 0}},
                                    {5, {20, 70}},   {6, {0, 80}},    {8, {-60, 150}}, {9, {0, 0}},
                                    {11, {70, 100}}, {12, {40, 100}}, {13, {0, 100}}};
const Vec2 kCutPoints[] = {{298, 520}, {316, 483}, {347, 458}, {397, 449},
                           {439, 470}, {456, 502}, {464, 529}};

struct Run {
    int style;
    int fps;
};
void PrintTo(const Run& r, std::ostream* os) {
    *os << "style " << r.style << ", " << r.fps << " fps";
}

class BeardTiming : public ::testing::TestWithParam<Run>, public BeardRun, public clocktest::FrameClock {
  protected:
    BeardTiming() : FrameClock(gh) {}
    void SetUp() override {
        gh.host().frameStep = 1.0 / GetParam().fps;
        CHARNO = 1;
        gh.launch();
        mark = gh.now();
        gh.stage().replaceAllScenes(BoyBeardStyle::createScene(), 0);
        Frame();
        Attach();
    }
    bool Clean() const { return GetParam().style == 10; }

    void TargetAt(Vec2 p, int n) { ExpectAt(Target(), p, "step " + std::to_string(n) + " target"); }
    void RestsAt(int k, Vec2 p) { ExpectAt(Tray(k), p, "tray tool " + std::to_string(k)); }
    Vec2 Finger(int n, Vec2 probeAt) const { return probeAt - kProbe.at(n); }

    // Takes tool n and moves to `next(move)` until the step leaves the hand; the mark is the move that
    // finished it. The probe is checked after the first move. Answers the count of moves.
    template <class Next>
    int Work(int n, Next next) {
        Down(Tray(n));
        EXPECT_EQ(State(n), kStepInHand) << "step " << n;
        int moves = 0;
        while (InHand(n) && moves < 400) {
            const Vec2 f = next(moves);
            mark = gh.now();
            Move(f);
            if (moves == 0)
                ExpectAt(scene->probe()->position(), f + kProbe.at(n),
                         "step " + std::to_string(n) + " probe");
            ++moves;
        }
        EXPECT_EQ(State(n), kStepDone) << "step " << n;
        Up();
        return moves;
    }
    int OnTarget(int n) {
        return Work(n, [&](int i) { return Finger(n, Target() + Vec2{i % 2 ? 1.f : -1.f, 0}); });
    }
    // Works the spots (of 1..count) at the opacity wanted, the next one each move; the step ends on
    // the last of them, so none is left and the others are untouched.
    void Spots(int n, int count, int opacity) {
        Work(n, [&, count, opacity](int) {
            for (int i = 1; i <= count; ++i)
                if (scene->foamSpot(i)->opacity() == opacity) return Finger(n, SpotMiddle(i));
            return Finger(n, {0, 0});
        });
        for (int i = 1; i <= 50; ++i)
            EXPECT_EQ(scene->foamSpot(i)->opacity() == opacity, i > count && opacity == 0) << "spot " << i;
    }
    // Wipes the shown drops, one after the other; the step ends on the last.
    void Drops(int n, bool onCharacter) {
        const int count = onCharacter ? 8 : 10;
        auto drop = [&](int i) -> eng::Sprite* {
            return onCharacter ? scene->charDrop(i) : scene->waterDrop(i);
        };
        for (int i = 1; i <= count; ++i) EXPECT_TRUE(drop(i)->isVisible()) << "drop " << i;
        Work(n, [&, count](int) {
            for (int i = 1; i <= count; ++i)
                if (drop(i)->isVisible()) return At(drop(i));
            return Vec2{0, 0};
        });
        for (int i = 1; i <= count; ++i) EXPECT_FALSE(drop(i)->isVisible()) << "drop " << i;
    }
    // A finger rub at `spot`, lifted after `moves` moves; the mark is the last move.
    void Rub(Vec2 spot, int moves) {
        Down(spot);
        for (int i = 0; i < moves; ++i) {
            mark = gh.now();
            Move(spot + Vec2{i % 2 ? 1.f : -1.f, 0});
            if (i == 0) ExpectAt(scene->probe()->position(), finger, "rub probe");
        }
        Up();
    }
    // Tube, blob, tube, blob; each tap is the mark.
    void Taps(int tube, int blob, Vec2 tubeAt) {
        for (int round = 1; round <= 2; ++round) {
            TargetAt(tubeAt, tube);
            mark = gh.now();
            Tap(Target());
            ArmsAfter(blob, 0.1);
            ExpectAt(Target(), At(scene->faceBlob(round)), "blob " + std::to_string(round), 1);
            mark = gh.now();
            Tap(Target());
            if (round == 1) ArmsAfter(tube, 0.1);
        }
    }

    // Spray, foam and wash (or shave) on the page of tools k, k + 1, k + 2 resting where the first
    // page does; each armed 1 s after the one before ended (home in 0.5 s, then 0.5 s).
    void SprayFoamAndWash(int k, Vec2 target, int spots) {
        RestsAt(k, {145, 252});
        RestsAt(k + 1, {394, 227});
        RestsAt(k + 2, {630, 201});
        TargetAt(target, k);
        EXPECT_EQ(OnTarget(k), 100);
        ArmsAfter(k + 1, 0.5 + 0.5);
        TargetAt(target, k + 1);
        Spots(k + 1, spots, 0);
        ArmsAfter(k + 2, 0.5 + 0.5);
        TargetAt(target, k + 2);
        Spots(k + 2, spots, 255);
    }
};

TEST_P(BeardTiming, EveryStepArmsAfterItsChainedWaitsWithItsPointsAndCounts) {
    // One second, then the pop-up: 0.3 s wait, 0.5 s growth, 0.1 s.
    ArmsAfter(35, 1 + 0.3 + 0.5 + 0.1);
    const Vec2 boxes[] = {{123, 560}, {256, 560}, {390, 560}, {523, 560}, {123, 380},
                          {256, 380}, {390, 380}, {523, 380}, {183, 200}, {463, 200}};
    for (int i = 1; i <= 10; ++i)
        ExpectAt(scene->styleBox(i)->position(), boxes[i - 1], "box " + std::to_string(i));
    mark = gh.now();
    Tap(At(scene->styleBox(GetParam().style)));
    ASSERT_EQ(BeardStyleNo, GetParam().style);
    ArmsAfter(1, 0.5 + 0.5 + 1.1);  // the frame's wait and shrink, then 1.1 s
    ExpectPlays("entry_sfx.mp3", {1.0 + 0.5});
    SprayFoamAndWash(1, {373, 467}, 42);
    // Home, then the page change: 1.5 s wait, 0.5 s rise, 0.2 s.
    ArmsAfter(4, 0.5 + 1.5 + 0.5 + 0.2);
    ExpectPlays("exit_sfx.mp3", {0.5 + 1});
    ExpectPlays("entry_sfx.mp3", {0.5 + 1.5});
    if (Clean()) {
        RestsAt(4, {290, 200});
        RestsAt(5, {550, 200});
        RestsAt(6, {600, -305});  // the trimmer stays below
    } else {
        RestsAt(4, {160, 210});
        RestsAt(5, {394, 200});
        RestsAt(6, {600, 195});
    }
    TargetAt({376, 571}, 4);
    Drops(4, true);
    ArmsAfter(5, 0.5 + 0.5);
    TargetAt({373, 467}, 5);
    for (int i = 1; i <= 7; ++i)
        ExpectAt(scene->rubMarker(i)->position(), kCutPoints[i - 1], "cut point " + std::to_string(i));
    int cut = 0;  // the next cut point; a move may take several in a row
    Work(5, [&](int) {
        while (cut < 7 && scene->rubMarker(cut + 1)->tag() == 1) ++cut;
        return Finger(5, kCutPoints[std::min(cut, 6)]);
    });
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(scene->rubMarker(i)->tag(), 1) << "cut point " << i;
    if (Clean()) {
        // Home, then tools 11 to 13 wait 1.5 s and rise in 0.5 s; 0.2 s after the razor.
        ArmsAfter(11, 0.5 + 1.5 + 0.5 + 0.2);
        ExpectPlays("entry_sfx.mp3", {0.5 + 1.5, 0.5 + 1.5});  // the panel and tool 11
        SprayFoamAndWash(11, {376, 494}, 26);
    } else {
        ArmsAfter(6, 0.5 + 1.1);  // home, then 1.1 s after the tray tool shows
        ExpectPlays("entry_sfx.mp3", {0.5 + 0.5});
        TargetAt({377, 467}, 6);
        EXPECT_EQ(OnTarget(6), 124);
    }
    ArmsAfter(31, 0.5 + 1.5 + 0.5 + 0.2);
    RestsAt(7, {127, 217});
    RestsAt(8, {385, 206});
    RestsAt(9, {638, 202});
    Taps(31, 7, {146, 251});
    ArmsAfter(32, 0.51);
    TargetAt({376, 568}, 32);
    Rub(Target(), 124);
    ASSERT_EQ(State(32), kStepDone);
    ArmsAfter(8, 0.5 + 1 + 0.5 + 0.1);  // panel up, 1 s, down again, 0.1 s
    TargetAt({378, 586}, 8);
    EXPECT_EQ(OnTarget(8), 63);
    ArmsAfter(9, 0.5 + 0.2);
    TargetAt({378, 586}, 9);
    Drops(9, false);
    ArmsAfter(10, 0.5 + 1.6 + 0.5 + 0.1);  // home, the tube's 1.6 s wait and rise, 0.1 s
    RestsAt(10, {384, 208});
    Taps(10, 33, {407, 249});
    ArmsAfter(34, 0.51);
    ExpectAt(scene->rubMarker(1)->position(), {332, 563}, "face-gel marker 1");
    ExpectAt(scene->rubMarker(2)->position(), {428, 565}, "face-gel marker 2");
    Rub(scene->rubMarker(1)->position(), 63);
    ArmsAfter(34, 0.1);
    Rub(scene->rubMarker(2)->position(), 63);
    ASSERT_EQ(State(34), kStepDone);
    // The tube waits 0.5 s and sinks in 0.5 s; the celebration 1 s after that.
    gh.advance(mark + 2 + 2 * Dt() - gh.now());
    ExpectPlays("exit_sfx.mp3", {0 /* panel */, 0.5});
    ExpectPlays("Level Complete particle.mp3", {0.5 + 0.5 + 1});
}

// The beard keeps its own twinkle loop for the character drops; both kinds of drop twinkle on their
// draws, r1 then r2 for each drop.
TEST(BeardTwinkle, CharacterAndSceneDropsTwinkleOnTheirDraws) {
    BeardRun run;
    const twinkletest::Draws draws{0, 0.8};
    std::vector<double> script;
    for (int i = 0; i < 18; ++i) script.insert(script.end(), {draws.r1, draws.r2});
    run.gh.launch();
    run.gh.stage().random().script(script);
    run.Open();
    const Vec2 charPoints[] = {{158, 273}, {204, 253}, {198, 201}, {242, 219},
                               {231, 178}, {261, 260}, {290, 226}, {304, 277}};
    const Vec2 scenePoints[] = {{310, 582}, {332, 557}, {372, 592}, {420, 562}, {452, 594},
                                {395, 645}, {359, 646}, {379, 620}, {401, 578}, {341, 583}};
    // The loops start with the scene; drop 1 first shows 0.2 s in.
    ASSERT_TRUE(run.gh.runUntil([&] { return run.scene->charDrop(1)->opacity() == 255; }, 1));
    const double start = run.gh.now() - 0.2;
    while (run.gh.now() - start < 2 * twinkletest::PeriodOf(10, draws)) {
        const double t = run.gh.now() - start;
        for (int k = 1; k <= 8; ++k)
            twinkletest::ExpectTwinkle(*run.scene->charDrop(k), charPoints[k - 1], k, draws, t);
        for (int k = 1; k <= 10; ++k)
            twinkletest::ExpectTwinkle(*run.scene->waterDrop(k), scenePoints[k - 1], k, draws, t);
        run.gh.step();
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, BeardTiming,
                         ::testing::Values(Run{3, 60}, Run{10, 60}, Run{1, 240}, Run{10, 240}),
                         [](const auto& info) {
                             return "Style" + std::to_string(info.param.style) + "At" +
                                    std::to_string(info.param.fps) + "fps";
                         });

}  // namespace
