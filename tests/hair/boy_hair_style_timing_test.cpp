// The boy's hair style played from the pick to the celebration, for a plain style and for style 11
// with its cut, with every chained wait, count, target, probe, park spot and sweep end written out
// as the numbers of the scene's design.
#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "hair/BoyHairStyle.h"
#include "shell/GameState.h"
#include "tests/support/game/Timeline.h"

namespace {

using eng::Node;
using eng::Sprite;
using eng::Vec2;

constexpr Vec2 kHairTarget{371, 718};
constexpr int kSecondComb = 4, kTrimmer = 5, kScissors = 6, kPowder = 7, kCombTap = 32;

using gametest::PictureOf;

class BoyHairStyleChain : public chaintest::ChainFixture {
  protected:
    void SetUp() override {
        CHARNO = 1;
        hs = OpenScene<BoyHairStyle>(&BoyHairStyle::createScene);
        ASSERT_NE(hs, nullptr);
    }
    std::string StyleHair() const { return PictureOf(hs->styleHair()); }
    void ExpectTargetScale(float sx, float sy) {
        EXPECT_EQ(layer->targetArea()->scaleX(), sx);
        EXPECT_EQ(layer->targetArea()->scaleY(), sy);
    }

    // The pick, the spray, the dryer and the comb; the mark is left at the comb's last move.
    void PlayMainPath(int style) {
        EXPECT_WAIT(Armed(31), 1.9, "the pick");
        EXPECT_WAIT(tl.Sound("ZoomIn.mp3"), 1.3, "the frame's zoom");
        tl.Mark();
        Tap(At(hs->popupBox(style)));
        EXPECT_EQ(HairStyleNo, style);
        EXPECT_WAIT(Armed(1), 2.1, "the spray, 1.1 s after the frame has shrunk");
        EXPECT_WAIT(tl.Sound("ZoomOut.mp3"), 0.5, "the close");
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.5, "the panel");

        // Spray: nozzle (+70,+100); a drop every tenth move on the hair, eight in all; 100 moves.
        EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);
        ExpectTargetScale(3, 3);
        const Vec2 drops[] = {{126, 443}, {156, 502}, {242, 531}, {306, 473},
                              {222, 489}, {175, 456}, {270, 462}, {286, 521}};
        for (int k = 1; k <= 8; ++k) {  // a twinkle takes a drop up to 10 down and back
            const Vec2 at = hs->waterDrop(k)->position();
            EXPECT_NEAR(at.x, drops[k - 1].x, 0.01) << k;
            EXPECT_NEAR(at.y, drops[k - 1].y - 5, 5.01) << k;
        }
        const Vec2 sprayFinger = kHairTarget - Vec2{70, 100};
        Down(Tray(1));
        MoveTimes(sprayFinger, 29);
        EXPECT_POINT(Probe(), kHairTarget.x + (29 % 2 ? 0 : 1), kHairTarget.y);
        EXPECT_TRUE(hs->waterDrop(2)->isVisible());
        EXPECT_FALSE(hs->waterDrop(3)->isVisible());
        Up(sprayFinger);
        ASSERT_GE(Armed(1, 1), 0);
        Finish(1, sprayFinger, 71);
        for (int k = 1; k <= 8; ++k) EXPECT_TRUE(hs->waterDrop(k)->isVisible()) << k;
        ExpectBurst(0, kHairTarget, "the spray's burst");
        EXPECT_WAIT(Armed(2), 1.6, "the dryer, 1.1 s after the spray is home");
        EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 0, "the panel out");
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel in");

        // Dryer: probe 150 left of and 150 above the finger, target (5,4); 100 moves.
        EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);
        ExpectTargetScale(5, 4);
        Finish(2, kHairTarget + Vec2{150, -150}, 100);
        EXPECT_POINT(Probe(), kHairTarget.x, kHairTarget.y);
        for (int k = 1; k <= 8; ++k) EXPECT_FALSE(hs->waterDrop(k)->isVisible()) << k;
        ExpectTargetScale(3, 3);
        ExpectBurst(0, kHairTarget, "the dryer's burst");
        EXPECT_WAIT(Armed(3), 1.6, "the comb");
        EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 1.0, "the panel in");

        // Comb: probe (+100,+100), target (5,4) again; 123 moves fade the old hair, the 124th ends.
        EXPECT_POINT(Target(), kHairTarget.x, kHairTarget.y);
        ExpectTargetScale(5, 4);
        Finish(3, kHairTarget - Vec2{100, 100}, 124);
        EXPECT_POINT(Probe(), kHairTarget.x, kHairTarget.y);
        EXPECT_EQ(hs->oldHair()->opacity(), 0);
        ExpectBurst(0, kHairTarget, "the comb's burst");
    }

    BoyHairStyle* hs = nullptr;
};

TEST_F(BoyHairStyleChain, APlainStyleEndsTwoSecondsAfterTheCombIsHome) {
    PlayMainPath(6);
    RunTo(2.6);
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "page 1 sinking, 1 s after the comb is home");
    EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), 2.5, "the celebration");
    EXPECT_EQ(tl.SoundCount("entry_sfx.mp3"), 0);
    EXPECT_EQ(StyleHair(), "Cmn_BoyHair6.png");
}

// One pass of the second comb: the counter, where its target is, where the dropped comb parks and
// how, the sweep after the tap, and what comes next (times from the tap).
struct CombPass {
    int counter;
    bool cutLineTarget;  // the target is the cut line's spot; else `target`
    Vec2 target;
    bool mirrored;
    float parkRotation;
    Vec2 park;
    Vec2 sweepEnd;
    float sweepRotation;
    const char* hair;
    int next;
    double nextAt;
};

const CombPass kPasses[] = {
    {0, true, {146, 459}, true, -25, {362, 593}, {346, 540}, -30, "HStyle_BoyHairS11_2.png", 4, 2.0},
    {1, true, {322, 460}, false, 20, {401, 583}, {410, 548}, 20, "HStyle_BoyHairS11_3.png", 4, 2.0},
    {2, false, {395, 655}, true, 70, {298, 611}, {270, 690}, 60, "HStyle_BoyHairS11_4.png", 4, 2.0},
    {3, false, {395, 655}, false, -70, {457, 633}, {509, 690}, -60, "HStyle_BoyHairS11_5.png", 5, 2.6},
    {6, false, {389, 700}, true, 70, {298, 620}, {270, 690}, 60, "HStyle_BoyHairS11_8.png", 6, 2.0},
    {8, false, {395, 655}, true, 90, {250, 664}, {253, 758}, 85, "Cmn_BoyHair11.png", 7, 3.7},
};

TEST_F(BoyHairStyleChain, StyleElevenCutsThroughEveryPassTrimScissorsAndPowder) {
    PlayMainPath(11);
    EXPECT_WAIT(Armed(kSecondComb), 2.7, "the first comb pass, 0.2 s after page 2 has risen");
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3", 2), 1.5, "page 1 sinking");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 2.0, "page 2 rising");
    EXPECT_POINT(Tray(kSecondComb), 124, 208);
    EXPECT_POINT(Tray(kTrimmer), 377, 189);
    EXPECT_POINT(Tray(kScissors), 638, 190);
    EXPECT_TRUE(hs->cutLine()->isVisible());

    auto pass = [&](const CombPass& p) {
        SCOPED_TRACE("comb pass at " + std::to_string(p.counter));
        ASSERT_EQ(hs->combPass(), p.counter);
        const Vec2 target = p.cutLineTarget ? OnBody(p.target) : p.target;
        EXPECT_POINT(Target(), target.x, target.y);
        Down(Tray(kSecondComb));
        tl.Mark();
        Move(target);  // the comb's own picture onto the target
        EXPECT_EQ(State(kSecondComb), kStepDone);
        Up(target);
        EXPECT_WAIT(Armed(kCombTap), 0.51, "the tap on the parked comb");
        EXPECT_POINT(Hand(kSecondComb)->position(), p.park.x, p.park.y);
        EXPECT_NEAR(Hand(kSecondComb)->rotation(), p.parkRotation, 0.01);
        EXPECT_EQ(Hand(kSecondComb)->isFlippedX(), p.mirrored);
        tl.Mark();
        Tap(p.park);
        EXPECT_EQ(hs->combPass(), p.counter + 1);
        EXPECT_WAIT(tl.Sound("CombHair.mp3"), 0, "the sweep's sound");
        RunTo(0.495);
        EXPECT_NE(StyleHair(), p.hair);
        RunTo(0.5);
        EXPECT_POINT(Hand(kSecondComb)->position(), p.sweepEnd.x, p.sweepEnd.y);
        EXPECT_NEAR(Hand(kSecondComb)->rotation(), p.sweepRotation, 0.01);
        EXPECT_EQ(StyleHair(), p.hair);
        RunTo(0.995);
        EXPECT_POINT(Hand(kSecondComb)->position(), p.sweepEnd.x, p.sweepEnd.y);
        RunTo(1.5);
        EXPECT_EQ(Hand(kSecondComb)->position(), kParked);
        EXPECT_TRUE(hs->tool(kSecondComb).tray->isVisible());
        EXPECT_WAIT(Armed(p.next), p.nextAt, "the step after the sweep");
    };

    for (int i = 0; i < 4; ++i) pass(kPasses[i]);
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 2.0, "the panel for the trimmer");

    // Two trimmer passes (probe (0,+80)): 123 moves fade the style hair, the 124th ends a pass.
    struct Trim {
        Vec2 line;  // the cut line's spot on the boy
        bool lineShown;
        double nextAt;
    };
    for (const Trim& t : {Trim{{146, 459}, false, 1.01}, Trim{{322, 460}, true, 1.5}}) {
        SCOPED_TRACE("trimmer pass at " + std::to_string(hs->combPass()));
        const Vec2 line = OnBody(t.line);
        EXPECT_POINT(Target(), line.x, line.y);
        EXPECT_EQ(hs->cutLine()->isVisible(), t.lineShown);
        Finish(kTrimmer, line - Vec2{0, 80}, 124);
        EXPECT_POINT(Probe(), line.x, line.y);
        ExpectBurst(0, line, "the trimmer's burst");
        EXPECT_WAIT(Armed(t.nextAt < 1.2 ? kTrimmer : kSecondComb), t.nextAt, "after the trimmer pass");
    }
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), -1, "no panel after the second pass");
    EXPECT_EQ(StyleHair(), "HStyle_BoyHairS11_7.png");
    pass(kPasses[4]);

    // Scissors: to (503,780) turning to -90 in 0.5 s, frames every 0.15 s, then to (350,780) in 1.5 s.
    EXPECT_POINT(Target(), 361, 766);
    Down(Tray(kScissors));
    tl.Mark();
    Move({361, 766});
    EXPECT_EQ(State(kScissors), kStepDone);
    Up({361, 766});
    RunTo(0.5);
    EXPECT_POINT(Hand(kScissors)->position(), 503, 780);
    EXPECT_NEAR(Hand(kScissors)->rotation(), -90, 0.01);
    EXPECT_WAIT(tl.Sound("ScissorCut.mp3"), 0.5, "the scissors' sound");
    for (int f = 0; f < 4; ++f) {
        RunTo(0.5 + 0.15 * f + 0.005);
        EXPECT_EQ(PictureOf(Hand(kScissors)), f % 2 ? "Beard_BtmUTool5.png" : "Beard_BtmUTool5_1.png") << f;
    }
    RunTo(2.0);
    EXPECT_POINT(Hand(kScissors)->position(), 350, 780);
    ExpectBurst(2.0, {361, 766}, "the scissors' burst");
    EXPECT_EQ(StyleHair(), "HStyle_BoyHairS11_9.png");
    EXPECT_EQ(hs->combPass(), 8);
    EXPECT_WAIT(Armed(kSecondComb), 3.0, "the last comb pass, 0.5 s after the scissors are home");
    EXPECT_FALSE(hs->guideArrow()->isVisible());
    pass(kPasses[5]);
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 2.5, "page 2 sinking");
    EXPECT_WAIT(tl.Sound("entry_sfx.mp3"), 3.0, "the powder tool rising");
    EXPECT_POINT(Tray(kPowder), 398, 230);

    // Powder: to (498,777) turning to -115 in 0.5 s, four shakes of 0.2 s, back to 0 in 0.3 s.
    EXPECT_POINT(Target(), 384, 720);
    Down(Tray(kPowder));
    tl.Mark();
    Move({384, 720});
    EXPECT_EQ(State(kPowder), kStepDone);
    Up({384, 720});
    RunTo(0.5);
    EXPECT_POINT(Hand(kPowder)->position(), 498, 777);
    EXPECT_NEAR(Hand(kPowder)->rotation(), -115, 0.01);
    RunTo(0.7);
    EXPECT_POINT(Hand(kPowder)->position(), 478, 757);
    RunTo(0.9);
    EXPECT_POINT(Hand(kPowder)->position(), 498, 777);
    RunTo(1.6);
    EXPECT_NEAR(Hand(kPowder)->rotation(), 0, 0.01);
    EXPECT_WAIT(tl.Sound("PowderSound.mp3"), 0.5, "the powder's sound");
    ExpectBurst(1.6, {384, 720}, "the powder's burst");
    RunTo(4.2);
    EXPECT_WAIT(tl.Sound("exit_sfx.mp3"), 3.1, "the powder tool sinking, 1 s after it is home");
    EXPECT_WAIT(tl.Sound("Level Complete particle.mp3"), 4.1, "the celebration, 2 s after it is home");
}

}  // namespace
