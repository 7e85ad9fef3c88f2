// The girl's hair cut played from the first spray to the celebration, with every chained wait,
// count, target, probe and rest point written out as the numbers of the scene's design.
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "hair/GirlHairCut.h"
#include "shell/GameState.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Node;
using eng::Sprite;
using eng::Vec2;

constexpr Vec2 kMarker1{326, 714};
constexpr Vec2 kHairTarget{388, 746};
constexpr Vec2 kSlideBurst{284, 406};

using gametest::PictureOf;

class GirlHairCutChain : public chaintest::ChainFixture {
  protected:
    void SetUp() override {
        CHARNO = 2;
        hc = OpenScene<GirlHairCut>(&GirlHairCut::createScene);
        ASSERT_NE(hc, nullptr);
    }
    std::string Hair() const { return PictureOf(hc->character().hair); }

    GirlHairCut* hc = nullptr;
};

// One side of the cut: the cut line the trimmer goes to, where it then rests, the hair of the
// slide and of the second comb, and the second comb's target.
struct CutSide {
    Vec2 cutLine;
    Vec2 trimmerRest;
    const char* slideHair;
    Vec2 combTarget;
    const char* combHair;
    int nextAfterSlide;       // the step armed after the slide...
    double nextAfterSlideAt;  // ...this long after its end
    int nextAfterComb;
};

const CutSide kCutSides[] = {
    {{281, 393}, {265, 270}, "GHairCut_Hstep2.png", {283, 388}, "GHairCut_Hstep4.png", 4, 1.01, 5},
    {{460, 393}, {436, 270}, "GHairCut_Hstep3.png", {461, 395}, "GHairCut_Hstep5.png", 5, 1.6, 6},
};

TEST_F(GirlHairCutChain, EveryWaitTargetAndPointOfThePlayFromTheSprayToTheCelebration) {
    EXPECT_WAIT(Armed(1), 1.1, "the spray");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 0.5, "the panel");
    EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(layer->rubMarker(i)->scaleX(), 1.5f) << i;

    // Spray (+70,+100) and dryer (-150,+150): 123 contacts bring their layer to 246, the 124th ends.
    struct Wet {
        int step;
        Vec2 finger;
    };
    for (const Wet& w : {Wet{1, kMarker1 - Vec2{70, 100}}, Wet{2, kMarker1 + Vec2{150, -150}}}) {
        SCOPED_TRACE("step " + std::to_string(w.step));
        Down(Tray(w.step));  // let go early: home in 0.5 s, then armed again at once
        MoveTimes(w.finger, 10);
        tl.Mark();
        Up(w.finger);
        EXPECT_WAIT(Armed(w.step), 0.5, "the tool again");
        Finish(w.step, w.finger, 114);
        EXPECT_POINT(Probe(), kMarker1.x, kMarker1.y);
        ExpectBurst(0, kHairTarget, "the burst");
        EXPECT_WAIT(Armed(w.step + 1), 1.6, "the next step, 1.1 s after the tool is home");
        EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 0, "the panel out");
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel in, 0.5 s after the tool is home");
        EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);
    }

    // The comb's own picture on a marker: 59 moves from 246, the 60th ends it at a bar of 47.2 %.
    Down(Tray(3));
    MoveTimes(kMarker1, 59);
    EXPECT_NEAR(hc->progressBar()->percentage(), 47.2, 0.01);
    tl.Mark();
    Move(kMarker1);
    EXPECT_EQ(State(3), kStepDone);
    Up(kMarker1);
    ExpectBurst(0, kHairTarget, "the comb's burst");
    // Home at 0.5 s; page 1 sinks after 1 s, page 2 rises after 1.5 s, the cut line at its top.
    RunTo(2.495);
    EXPECT_FALSE(hc->cutLine()->isVisible());
    RunTo(2.5);
    EXPECT_TRUE(hc->cutLine()->isVisible());
    EXPECT_WAIT(Armed(4), 2.7, "the trimmer, 0.2 s after the scissors have risen");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "page 1 sinking");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 2.0, "page 2 rising");
    EXPECT_POINT(Tray(4), 125, 206);
    EXPECT_POINT(Tray(5), 386, 201);
    EXPECT_POINT(Tray(6), 647, 194);
    EXPECT_POINT(hc->cutLine()->position(), 281, 393);

    for (const CutSide& side : kCutSides) {
        SCOPED_TRACE(side.slideHair);
        // The trimmer's blade 100 above the finger, onto the cut line; it glides to its start.
        EXPECT_POINT(Target(), side.cutLine.x, side.cutLine.y);
        Down(Tray(4));
        tl.Mark();
        Move(side.cutLine - Vec2{0, 100});
        EXPECT_EQ(State(4), kStepDone);
        Up(side.cutLine - Vec2{0, 100});
        EXPECT_WAIT(Armed(31), 0.51, "the slide");
        EXPECT_POINT(Hand(4)->position(), side.trimmerRest.x, side.trimmerRest.y);
        EXPECT_EQ(tl.Bursts().size(), 0u);
        EXPECT_EQ(tl.SoundCount("TrimmerSfx.mp3"), 0);
        EXPECT_POINT(Target(), kSlideBurst.x, kSlideBurst.y);

        // The slide: 60 to the right of the start; one beyond finishes it. A lift leaves the trimmer
        // where it is, the slide armed again 0.1 s later and starting from the start once more.
        const Vec2 grip = side.trimmerRest;
        Down(grip);
        Move(grip + Vec2{30, 0});
        tl.Mark();
        Up(grip + Vec2{30, 0});
        EXPECT_WAIT(Armed(31), 0.1, "the slide again");
        EXPECT_POINT(Hand(4)->position(), grip.x + 30, grip.y);
        Down(grip + Vec2{30, 0});
        EXPECT_POINT(Hand(4)->position(), grip.x, grip.y);
        Move(grip + Vec2{-40, 0});
        EXPECT_POINT(Hand(4)->position(), side.trimmerRest.x, side.trimmerRest.y);
        Move(grip + Vec2{60, 0});
        EXPECT_EQ(State(31), kStepInHand);
        tl.Mark();
        Move(grip + Vec2{61, 0});
        EXPECT_EQ(State(31), kStepDone);
        Up(grip + Vec2{61, 0});
        EXPECT_EQ(Hair(), side.slideHair);
        ExpectBurst(0, kSlideBurst, "the slide's burst");
        EXPECT_WAIT(Armed(side.nextAfterSlide), side.nextAfterSlideAt, "after the slide");
    }
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel for the second comb");

    // The second comb: probe (-70,+70) on a target at scale 1; 100 moves a side.
    for (const CutSide& side : kCutSides) {
        SCOPED_TRACE(side.combHair);
        EXPECT_POINT(Target(), side.combTarget.x, side.combTarget.y);
        EXPECT_EQ(layer->targetArea()->scaleX(), 1);
        const Vec2 finger = side.combTarget + Vec2{70, -70};
        Down(Tray(5));
        MoveTimes(finger, 99);
        EXPECT_EQ(hc->hairOverlay()->opacity(), 198);
        tl.Mark();
        Move(finger);
        EXPECT_EQ(State(5), kStepDone);
        Up(finger);
        EXPECT_EQ(Hair(), side.combHair);
        ExpectBurst(0, side.combTarget, "the second comb's burst");
        EXPECT_WAIT(Armed(side.nextAfterComb), 1.6, "after the second comb");
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel in");
    }

    // Scissors: the target back to scale 3; markers 1 and 2 on the cut points; frames every 0.15 s.
    EXPECT_EQ(layer->targetArea()->scaleX(), 3);
    EXPECT_POINT(Marker(1), 278, 389);
    EXPECT_POINT(Marker(2), 461, 395);
    tl.Mark();
    Down(Tray(6));
    const char* frames[] = {"Beard_BtmUTool5_1.png", "Beard_BtmUTool5.png"};
    for (int f = 0; f < 4; ++f) {
        RunTo(0.15 * f + 0.005);
        EXPECT_EQ(PictureOf(Hand(6)), frames[f % 2]) << "frame " << f;
        RunTo(0.15 * (f + 1) - 0.005);
        EXPECT_EQ(PictureOf(Hand(6)), frames[f % 2]) << "frame " << f;
    }
    EXPECT_WAIT(tl.Sound("ScissorCut.mp3"), 0, "the scissors' sound");
    const Vec2 scissorsFinger = Vec2{278, 389} + Vec2{30, -60};
    MoveTimes(scissorsFinger, 99);
    EXPECT_POINT(Probe(), 278, 389);
    tl.Mark();
    Move(scissorsFinger);
    EXPECT_EQ(State(6), kStepDone);
    Up(scissorsFinger);
    EXPECT_EQ(Hair(), "GHairCut_Hstep6.png");
    ExpectBurst(0, {461, 395}, "the scissors' burst, where the second comb left the target");
    EXPECT_WAIT(Armed(7), 2.7, "the gel tube, 0.2 s after it has risen");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "page 2 sinking");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 2.0, "the gel tube rising");
    EXPECT_POINT(Tray(7), 384, 205);

    // Tube, blob, four times: each blob grows in 0.2 s; the next tap is armed 0.2 s after each.
    const Vec2 blobs[] = {{146, 487}, {111, 334}, {270, 516}, {311, 358}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("blob " + std::to_string(k));
        EXPECT_POINT(Target(), 407, 248);
        tl.Mark();
        Tap(Target());
        EXPECT_WAIT(Armed(32), 0.2, "the blob's spot");
        EXPECT_POINT(hc->gelBlob(k)->position(), blobs[k - 1].x, blobs[k - 1].y);
        const Vec2 spot = OnBody(blobs[k - 1]);
        EXPECT_NEAR(Target().x, spot.x, 0.5);
        EXPECT_NEAR(Target().y, spot.y, 0.5);
        tl.Mark();
        Tap(Target());
        RunTo(0.1);
        EXPECT_NEAR(hc->gelBlob(k)->scaleX(), 0.5, 0.01);
        RunTo(0.2);
        EXPECT_NEAR(hc->gelBlob(k)->scaleX(), 1, 0.001);
        if (k < 4) {
            EXPECT_WAIT(Armed(7), 0.2, "the tube again");
        }
    }
    EXPECT_EQ(Hair(), "GHairCut_Hstep7.png");
    EXPECT_EQ(PictureOf(hc->hairOverlay()), "GHairCut_Hstep6.png");
    EXPECT_WAIT(Armed(33), 1.1, "the gel rub");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 0.5, "the panel for the rub");

    // The rub: each blob 31 moves and a 32nd, in any order; the markers sit on the blobs.
    const int order[] = {3, 1, 4, 2};
    Down(Marker(order[0]));  // a lift mid-rub arms the rub again 0.1 s later
    MoveTimes(Marker(order[0]), 5);
    tl.Mark();
    Up(Marker(order[0]));
    EXPECT_WAIT(Armed(33), 0.1, "the rub again");
    Down(Marker(order[0]));
    for (int k : order) {
        SCOPED_TRACE("rub " + std::to_string(k));
        const Vec2 spot = OnBody(blobs[k - 1]);
        EXPECT_NEAR(Marker(k).x, spot.x, 3);  // placed at the arming; she has breathed since
        EXPECT_NEAR(Marker(k).y, spot.y, 3);
        MoveTimes(Marker(k), k == order[0] ? 26 : 31);
        EXPECT_EQ(hc->gelBlob(k)->opacity(), 7);
        tl.Mark();
        Move(Marker(k));
        EXPECT_EQ(hc->gelBlob(k)->opacity(), 0);
        ExpectBurst(0, Marker(k), "the blob's burst");
    }
    EXPECT_EQ(State(33), kStepDone);
    Up(Marker(order[3]));
    RunTo(2.1);
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 0, "the panel out");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.0, "the gel tube sinking");
    EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), 2.0, "the celebration");
}

}  // namespace
