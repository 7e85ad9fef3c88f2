// The activity frame's own clocks and its pick-up rule, on a small scene with two drag tools and ten
// water drops: the eye blink (closed 0.4 s in every 2.2 s, from 0.5 s on), each drop's twinkle
// (its wait of k x (0.2 + 0.3 r1), a 0.5 s dip of 10 px fading out over its last 0.1 s, a rest of
// 0.1 + 0.1 r2), sampled at every frame at 60 and 240 frames a second, and the rule that a touch tries
// only the first armed step of the pick-up order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "frame/ActivityScene.h"
#include "frame/WaterDrops.h"
#include "tests/frame/twinkle_check.h"
#include "tests/support/game/GameHost.h"

namespace {

using eng::Vec2;

constexpr Vec2 kTray1{130, 208};
constexpr Vec2 kTray2{384, 208};

// Chosen draws for the ten drops, r1 then r2 for each drop in turn.
const std::vector<double> kR1 = {0.0, 0.5, 0.9, 0.25, 0.75, 0.1, 0.6, 0.3, 0.95, 0.45};
const std::vector<double> kR2 = {0.5, 0.0, 0.2, 0.99, 0.4, 0.7, 0.1, 0.85, 0.3, 0.6};

class ClockFixture : public ActivityScene {
  public:
    ClockFixture() : ActivityScene("BoyFaceSpa") {}
    void ShowIndication(int n) override { Arm(n); }
    using ActivityScene::Arm;
    Tool tools[3];
    // New drops on the chosen draws and a fresh blink, started between two frames of a running
    // scene, so both clocks count from a known moment.
    void RestartClocks() {
        std::vector<double> draws;
        for (std::size_t k = 0; k < kR1.size(); ++k) draws.insert(draws.end(), {kR1[k], kR2[k]});
        eng::random().script(draws);
        MakeFaceDrops();
        CloseEyes();
        DoEyeblink();
    }

  protected:
    void Build() override {
        MakeBackground();
        MakeCharacter(Who::Boy, {377, 258});
        for (int i = 1; i <= 2; ++i) {
            tools[i].tray = Pic(this, "FSpa_Ptool1.png", i == 1 ? kTray1 : kTray2, 1);
            tools[i].hand = Pic(this, "FSpa_Utool1.png", kParked, 10);
            tools[i].home = tools[i].tray->position();
        }
        MakeFaceDrops();
        DoEyeblink();
        SetPickUpOrder({1, 2});
        SetMoveOrder({1, 2});
    }
    bool PickUp(int n, Vec2 p) override { return TakeFromTray(n, tools[n], p); }
    void Move(int n, Vec2 p) override { FollowFinger(tools[n], p); }
    void Release(int n) override { ReleaseTool(n, tools[n], false); }
};

class FrameClocks : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        gh.host().frameStep = 1.0 / GetParam();
        gh.open([] { return ActivityScene::MakeScene<ClockFixture>("ClockFixture"); });
        scene = dynamic_cast<ClockFixture*>(gh.layer());
        ASSERT_NE(scene, nullptr);
        gh.advance(0.5);
        built = gh.now();
        scene->RestartClocks();
    }
    void Frame() { gh.host().step(gh.host().frameStep); }

    gametest::GameHost gh;
    ClockFixture* scene = nullptr;
    double built = 0;
};

INSTANTIATE_TEST_SUITE_P(Rates, FrameClocks, ::testing::Values(60, 240),
                         [](const auto& info) { return "At" + std::to_string(info.param) + "fps"; });

TEST_P(FrameClocks, EyesCloseForFourTenthsOfASecondInEveryTwoPointTwo) {
    const Character& ch = scene->character();
    int closedSamples = 0;
    while (gh.now() - built < 3 * 2.2) {
        const double t = gh.now() - built;
        const double phase = std::fmod(t, 2.2);
        if (!twinkletest::NearEdge(phase, {0, 0.5, 0.9, 2.2})) {
            const bool closed = phase > 0.5 && phase < 0.9;
            closedSamples += closed;
            EXPECT_EQ(ch.closedEyes->isVisible(), closed) << "at " << t;
            EXPECT_EQ(ch.eyelashes->isVisible(), !closed) << "at " << t;
        }
        Frame();
    }
    // Three closings of 0.4 s each, sampled at every frame.
    EXPECT_NEAR(closedSamples * gh.host().frameStep, 3 * 0.4, 3 * 2 * 2e-3 + 3 * gh.host().frameStep);
}

TEST_P(FrameClocks, EachDropTwinklesOnItsOwnWaitDrawnOnceAtSetUp) {
    const double longest = twinkletest::PeriodOf(10, {kR1[9], kR2[9]});
    while (gh.now() - built < 3 * longest) {
        for (int k = 1; k <= 10; ++k)
            twinkletest::ExpectTwinkle(*scene->waterDrop(k), waterdrops::kFacePoints[k - 1], k,
                                       {kR1[k - 1], kR2[k - 1]}, gh.now() - built);
        Frame();
    }
}

TEST(FramePickUp, OnlyTheFirstArmedStepOfTheOrderIsTried) {
    gametest::GameHost gh;
    gh.open([] { return ActivityScene::MakeScene<ClockFixture>("ClockFixture"); });
    auto* scene = dynamic_cast<ClockFixture*>(gh.layer());
    ASSERT_NE(scene, nullptr);
    scene->Arm(1);
    scene->Arm(2);
    gh.clearAudio();
    gh.downL(kTray2.x, kTray2.y);  // step 1 is tried, misses, and the touch ends there
    EXPECT_EQ(scene->StepState(2), kStepArmed);
    EXPECT_EQ(scene->StepState(1), kStepArmed);
    EXPECT_EQ(scene->tools[2].hand->position(), kParked);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    gh.upL(kTray2.x, kTray2.y);

    // A step that is not armed is passed over: with step 1 locked, step 2 is the first armed one.
    gh.open([] { return ActivityScene::MakeScene<ClockFixture>("ClockFixture"); });
    scene = dynamic_cast<ClockFixture*>(gh.layer());
    ASSERT_NE(scene, nullptr);
    scene->Arm(2);
    gh.downL(kTray2.x, kTray2.y);
    EXPECT_EQ(scene->StepState(1), kStepLocked);
    EXPECT_EQ(scene->StepState(2), kStepInHand);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 1);
}

}  // namespace
