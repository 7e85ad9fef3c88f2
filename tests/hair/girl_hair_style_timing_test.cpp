// The girl's hair style played from the pick to the celebration, with every chained wait, count,
// target, probe and rest point written out as the numbers of the scene's design: each step arms so
// long after the touch that finished the one before, each sweep runs its path at its pace, and each
// burst plays where and when it should.
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "hair/GirlHairStyle.h"
#include "shell/GameState.h"
#include "tests/support/game/Timeline.h"

namespace {

using chaintest::Timeline;
using eng::Node;
using eng::Sprite;
using eng::Vec2;

constexpr Vec2 kMarker1{326, 714};  // rub marker 1, on the hair
constexpr Vec2 kHairTarget{388, 746};

using gametest::PictureOf;

class GirlHairStyleChain : public chaintest::ChainFixture {
  protected:
    void SetUp() override {
        CHARNO = 2;
        HairColorNo = 3;
        hs = OpenScene<GirlHairStyle>(&GirlHairStyle::createScene);
        ASSERT_NE(hs, nullptr);
    }

    GirlHairStyle* hs = nullptr;
};

// One comb sub-step that sweeps: where its target is, how the take poses the comb, and the sweep
// the comb then runs alone (times from the drop).
struct Sweep {
    int subStep;
    Vec2 target;
    bool mirrored;
    float rotation;
    double soundAt;  // "CombHair.mp3" and the next hair stage
    bool jumps;      // the comb jumps to `from` at the drop
    Vec2 from;
    Vec2 leg1;  // reached at 0.5 s
    Vec2 leg2;
    double leg2End;
    int hairStage;
    int next;        // the step armed after the sweep
    double nextAt;   // ...this long after the drop
    double entryAt;  // "entry_sfx.mp3" after the drop, or -1
};

const Sweep kSweeps[] = {
    {2, {476, 597}, false, -25, 0.0, true, {526, 532}, {601, 523}, {671, 609}, 1.0, 1, 32, 2.21, -1},
    {3, {538, 643}, true, -25, 0.5, false, {}, {593, 555}, {500, 239}, 2.0, 2, 3, 2.9, -1},
    {4, {282, 612}, true, -25, 0.0, true, {341, 560}, {251, 521}, {145, 549}, 1.0, 3, 32, 2.8, 2.2},
    {5, {248, 635}, true, -35, 0.5, false, {}, {344, 562}, {370, 248}, 2.0, 4, 4, 5.3, 4.7},
};

// A series of three hair sections: its target, where the three land on the girl, and where the
// side tray ends once the series is over.
struct Series {
    Vec2 target;
    std::array<Vec2, 3> onGirl;
    bool mirrored;
    Vec2 trayBefore;  // the side tray while the series is armed
    Vec2 trayAfter;
};

const Series kSeries[] = {
    {{515, 624}, {{{306, 407}, {320, 403}, {325, 401}}}, true, {163, 444}, {-337, 444}},
    {{248, 635}, {{{103, 388}, {86, 392}, {78, 389}}}, false, {600, 395}, {1100, 395}},
};

TEST_F(GirlHairStyleChain, EveryWaitTargetAndPointOfThePlayFromThePickToTheCelebration) {
    // The pop-up: opened 1 s after set-up, the frame grows from 1.3 s, the pick armed at 1.9 s.
    EXPECT_WAIT(Armed(31), 1.9, "the pick");
    EXPECT_WAIT(tl.Sound("ZoomIn.mp3"), 1.3, "the frame's zoom");
    tl.Mark();
    Tap(At(hs->popupBox(4)));
    EXPECT_WAIT(Armed(1), 2.1, "the spray, 1.1 s after the frame has shrunk");
    EXPECT_WAIT(tl.Sound("ZoomOut.mp3"), 0.5, "the close");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.5, "the panel");
    EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);

    // Spray: the nozzle 70 right of and 100 above the finger; 62 hits, the 63rd ends it.
    const Vec2 sprayFinger = kMarker1 - Vec2{70, 100};
    Down(hs->tool(1).tray->position());
    Move(sprayFinger);
    EXPECT_POINT(Probe(), 326, 714);
    tl.Mark();
    Up(sprayFinger);  // let go early: home in 0.5 s, then armed again at once
    EXPECT_WAIT(Armed(1), 0.5, "the spray again");
    Finish(1, sprayFinger, 62);
    EXPECT_WAIT(Armed(2), 1.6, "the dryer, 1.1 s after the spray is home");
    ExpectBurst(0, kHairTarget, "the spray's burst");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 0, "the panel out");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel in, 0.5 s after the spray is home");
    EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);

    // Dryer: the probe 150 left of and 150 above the finger; 63 hits; no panel until the curler.
    const Vec2 dryerFinger = kMarker1 + Vec2{150, -150};
    Finish(2, dryerFinger, 63);
    EXPECT_POINT(Probe(), 326, 714);
    ExpectBurst(0, kHairTarget, "the dryer's burst");
    EXPECT_WAIT(Armed(3), 1.0, "the frizz comb, 0.5 s after the dryer is home");
    EXPECT_EQ(tl.SoundCount("entry_sfx.mp3"), 0);

    // The frizz: the comb's own picture on a marker, 60 moves and the 61st.
    Finish(3, kMarker1, 61);
    ExpectBurst(0, kHairTarget, "the frizz comb's burst");
    EXPECT_WAIT(Armed(3), 1.0, "the first sweep, 0.5 s after the comb is home");

    Sprite* comb = hs->tool(3).hand;
    for (const Sweep& s : kSweeps) {
        SCOPED_TRACE("sub-step " + std::to_string(s.subStep));
        ASSERT_EQ(hs->combSubStep(), s.subStep);
        EXPECT_POINT(Target(), s.target.x, s.target.y);
        Down(hs->tool(3).tray->position());
        EXPECT_EQ(comb->isFlippedX(), s.mirrored);
        EXPECT_EQ(comb->rotation(), s.rotation);
        tl.Mark();
        Move(s.target);  // the probe sits at the finger
        EXPECT_EQ(hs->StepState(3), kStepDone);
        Up(s.target);
        const Vec2 from = s.jumps ? s.from : s.target;  // the comb jumps, or starts at the finger
        RunTo(0.25);
        EXPECT_POINT(comb->position(), (from.x + s.leg1.x) / 2, (from.y + s.leg1.y) / 2);
        const std::string stage = "GHStyle_C3Step" + std::to_string(s.hairStage) + ".png";
        RunTo(s.soundAt - 0.005);
        if (s.soundAt > 0) {
            EXPECT_NE(PictureOf(hs->character().hair), stage);
        }
        RunTo(0.5);
        EXPECT_POINT(comb->position(), s.leg1.x, s.leg1.y);
        EXPECT_WAIT(tl.Sound("CombHair.mp3"), s.soundAt, "the sweep's sound");
        EXPECT_EQ(PictureOf(hs->character().hair), stage);
        RunTo(s.leg2End);
        EXPECT_POINT(comb->position(), s.leg2.x, s.leg2.y);
        RunTo(s.leg2End + 0.195);  // it waits 0.2 s there before it flies home
        EXPECT_POINT(comb->position(), s.leg2.x, s.leg2.y);
        EXPECT_WAIT(Armed(s.next), s.nextAt, "the step after the sweep");
        if (s.entryAt >= 0) {
            EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), s.entryAt, "the next tray");
        }
        if (s.next != 32) continue;

        const Series& series = kSeries[s.subStep == 2 ? 0 : 1];
        EXPECT_POINT(hs->sideTray()->position(), series.trayBefore.x, series.trayBefore.y);
        // A section let go away from the head flies back to its piece in 0.5 s and is armed again.
        Down(At(hs->trayPiece(1)));
        Move({300, 300});
        tl.Mark();
        Up({300, 300});
        EXPECT_WAIT(Armed(32), 0.5, "the section again");
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("section " + std::to_string(k));
            if (k > 1) {
                ASSERT_GE(Armed(32, 1), 0);
            }
            EXPECT_POINT(Target(), series.target.x, series.target.y);
            Down(At(hs->trayPiece(k)));
            tl.Mark();
            Move(series.target);
            Up(series.target);
            RunTo(0.495);
            EXPECT_FALSE(hs->headSection(k)->isVisible());
            RunTo(0.5);
            EXPECT_EQ(hs->handSection()->position(), kParked);
            EXPECT_TRUE(hs->headSection(k)->isVisible());
            EXPECT_POINT(hs->headSection(k)->position(), series.onGirl[k - 1].x, series.onGirl[k - 1].y);
            EXPECT_EQ(hs->headSection(k)->isFlippedX(), series.mirrored);
            if (k < 3) {
                EXPECT_WAIT(Armed(32), 0.6, "the next section, 0.1 s after this one landed");
            }
        }
        EXPECT_WAIT(Armed(3), 1.6, "the comb, 1.1 s after the last section landed");
        ExpectBurst(0.5, series.target, "the series' burst");
        EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 0.5, "the side tray going");
        EXPECT_POINT(hs->sideTray()->position(), series.trayAfter.x, series.trayAfter.y);
    }

    // Sub-step 5's page change: page 1 sinks after 1 s, the curler rises after 2 s, the panel too.
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 3.7, "page 1 sinking");
    EXPECT_POINT(hs->tool(4).tray->position(), 388, 193);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(hs->headSection(i)->position().x, 100000) << i;

    // Curler: target (470,574), the probe 150 left of the finger; it snaps to the right side.
    EXPECT_POINT(Target(), 470, 574);
    Down(hs->tool(4).tray->position());
    tl.Mark();
    Move({620, 574});
    EXPECT_EQ(hs->StepState(4), kStepDone);
    EXPECT_POINT(Probe(), 470, 574);
    Up({620, 574});
    RunTo(0.495);
    EXPECT_FALSE(hs->curlCopy()->isVisible());
    RunTo(0.5);
    EXPECT_POINT(hs->tool(4).hand->position(), 590, 590);
    EXPECT_POINT(hs->curlerCover()->position(), 590, 590);
    EXPECT_TRUE(hs->curlCopy()->isVisible());
    // Placed at set-up, where the hair's point (213,336) of the girl was before she began to breathe.
    const eng::Size girl = hs->character().body->contentSize();
    const Vec2 hair{377 - 0.5f * girl.width + 213, 258 - 0.05f * girl.height + 336};
    EXPECT_POINT(hs->curlCopy()->position(), hair.x, hair.y);
    ExpectBurst(0.5, {470, 574}, "the curler's burst");
    EXPECT_WAIT(Armed(33), 0.6, "the pull, 0.1 s after the curler has arrived");

    // The pull: 100 moves a side, whatever their direction.
    struct Side {
        Vec2 burst;
        Vec2 restAt;  // where the curler goes next
        double restTime;
    };
    const Side sides[] = {{{475, 532}, {140, 590}, 0.5}, {{280, 517}, {388, 193}, 0.5}};
    for (const Side& side : sides) {
        const Vec2 grip = hs->tool(4).hand->position() - Vec2{0, 20};
        // A lift mid-pull leaves the curler where it is and arms the pull again at once.
        Down(grip);
        for (int i = 0; i < 5; ++i) Move(grip - Vec2{0, float(i % 2 ? 50 : 0)});
        tl.Mark();
        Up(grip - Vec2{0, 50});
        EXPECT_WAIT(Armed(33), 0, "the pull again");
        Down(grip);
        for (int i = 5; i < 99; ++i) Move(grip - Vec2{0, float(i % 2 ? 50 : 0)});
        EXPECT_EQ(hs->StepState(33), kStepInHand);
        tl.Mark();
        Move(grip);
        EXPECT_EQ(hs->StepState(33), kStepDone);
        Up(grip);
        ExpectBurst(0, side.burst, "a side's burst");
        EXPECT_FALSE(hs->curlCopy()->isVisible());
        RunTo(side.restTime - 0.005);
        EXPECT_NE(hs->tool(4).hand->position(), kParked);
        if (&side == &sides[0]) {
            RunTo(side.restTime);
            EXPECT_POINT(hs->tool(4).hand->position(), side.restAt.x, side.restAt.y);
            EXPECT_TRUE(hs->curlCopy()->isVisible());
            EXPECT_WAIT(Armed(33), 0.6, "the left side");
        }
    }
    // Home at 0.5 s, the tray sinks after 1 s more, the comb and the panel 0.5 s after it has sunk.
    EXPECT_EQ(PictureOf(hs->character().hair), "GHStyle_CurlyHairC3.png");
    EXPECT_WAIT(Armed(5), 3.1, "the final comb, 1.1 s after the curler has sunk");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "the curler sinking");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 2.5, "the panel for the final comb");
    EXPECT_POINT(hs->tool(5).tray->position(), 388, 200);
    EXPECT_POINT(Target(), 470, 574);

    // The final comb: its own picture on a marker, 100 moves.
    Finish(5, kMarker1, 100);
    ExpectBurst(0, {380, 616}, "the final comb's burst");
    EXPECT_EQ(PictureOf(hs->character().hair), "GHStyle_SetH4C3.png");
    RunTo(2.6);
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "the final comb sinking");
    EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), 2.5, "the celebration, 2 s after the comb is home");
}

}  // namespace
