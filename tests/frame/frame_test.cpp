// The activity frame on the headless engine, through a small scene with one drag tool and one tap
// spot: top row, busy flag, back key, celebration, clocks, tray pages and the scene-request guard.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/local_time.h"
#include "frame/ActivityScene.h"
#include "shell/GameState.h"
#include "shell/LoadingScreen.h"
#include "tests/support/game/GameHost.h"

namespace {

using eng::Vec2;

constexpr Vec2 kToolSlot{130, 208};
constexpr Vec2 kLevel{70, 1070};
constexpr Vec2 kMoreGames{190, 1070};
// Where the Next button stands once the celebration has brought it in. Until then it is at
// kParked, so a tap here reaches nothing.
constexpr Vec2 kNextIn{700, 1070};

// A scene on the frame with the boy's table row: step 1 drags a tool, step 31 taps the target.
class FrameFixture : public ActivityScene {
  public:
    FrameFixture() : ActivityScene("BoyFaceSpa") {}
    void ShowIndication(int n) override {
        if (n == 1) DragHint(kToolSlot, target_->position());
        if (n == 31) TapHint(target_->position());
        Arm(n);
    }
    using ActivityScene::Arm;
    using ActivityScene::BeginLeaving;
    using ActivityScene::Celebrate;
    using ActivityScene::PushAdPopup;
    using ActivityScene::RisePage;
    using ActivityScene::RunTimerClock;
    using ActivityScene::SinkPage;
    Tool tool;
    // Three tray pictures that start out of view at y -296. RisePage lifts them by 500 to 204 and
    // SinkPage takes them back down.
    std::vector<eng::Node*> page;
    // Counts the Release calls, so a test can tell a tool really let go from a tap that was
    // ignored.
    int released = 0;

  protected:
    void Build() override {
        MakeBackground();
        MakeWallClock();
        MakeChairAndTable();
        MakeCharacter(Who::Boy, {377, 258});
        // A tool is two pictures: one lying in the tray slot and one for the hand, parked until
        // the tool is taken. The flight after a release ends with the hand picture parked again
        // and the tray picture showing.
        tool.tray = Pic(this, "FSpa_Ptool1.png", kToolSlot, 1);
        tool.hand = Pic(this, "FSpa_Utool1.png", kParked, 10);
        tool.home = kToolSlot;
        // The character's closed eyes show while this tool is in hand; the blink takes over again
        // at the release.
        tool.closesEyes = true;
        for (float x : {130.f, 384.f, 640.f}) page.push_back(Pic(this, "FSpa_Ptool2.png", {x, -296}, 1));
        MakeDimBackdrop();
        MakeTimerClock();
        MakeProgressPanel();
        DoEyeblink();
        SetPickUpOrder({1, 31});
        // Step 31 is left out because a tap finishes it: it goes straight to done inside PickUp
        // and has nothing to drag.
        SetMoveOrder({1});
    }
    // Answers true when the touch was used by step n, and false when it missed that step's
    // picture.
    bool PickUp(int n, Vec2 p) override {
        if (n == 1 && Hit(tool.tray, p)) {
            TakeTool(1, tool, p);
            return true;
        }
        if (n == 31 && Hit(target_, p)) {
            SetState(31, kStepDone);
            return true;
        }
        return false;
    }
    void Move(int n, Vec2 p) override { FollowFinger(tool, p); }
    void Release(int n) override {
        ++released;
        // The step turns to kStepReleased at once and is armed again after the flight home, so a
        // tap on the slot in between does nothing.
        ReleaseTool(1, tool, true);
    }
};

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gh.open([] { return ActivityScene::MakeScene<FrameFixture>("FrameFixture"); });
        scene = dynamic_cast<FrameFixture*>(gh.layer());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use scene
        // without checking it again.
        ASSERT_NE(scene, nullptr);
    }
    // The time provider is set for the whole process, so it is put back after each test; otherwise
    // a fixed clock would carry over into the next one.
    void TearDown() override { eng::setLocalTimeProvider({}); }
    void Tap(Vec2 p) { gh.tapL(p.x, p.y); }
    gametest::GameHost gh;
    FrameFixture* scene = nullptr;
};

TEST_F(FrameTest, LevelTapBouncesForHalfASecondThenPushesTheAdPopupIgnoringToolsMeanwhile) {
    // The step is armed first, so that when the tap on the slot is ignored below, the busy flag is
    // the cause and not a locked step.
    scene->Arm(1);
    gh.clearAudio();
    const double t0 = gh.now();
    Tap(kLevel);
    EXPECT_EQ(gh.playCount("UITap1.mp3"), 1);
    EXPECT_TRUE(scene->busy());
    Tap(kToolSlot);  // ignored while the bounce runs
    EXPECT_EQ(scene->StepState(1), kStepArmed);
    EXPECT_EQ(gh.playCount("TapButton.mp3"), 0);
    // Counted from t0, because the taps themselves may use up frames. This lands at 0.45 s, just
    // before the bounce ends, and the next advance lands at 0.55 s, just after.
    gh.advance(t0 + 0.45 - gh.now());
    EXPECT_EQ(gh.sceneName(), "FrameFixture");
    EXPECT_LT(scene->levelButton()->scale(), 1.0f);
    gh.advance(0.1);
    EXPECT_EQ(gh.sceneName(), "AdPopup");
    EXPECT_EQ(gh.stage().stackDepth(), 2u);
    EXPECT_FALSE(scene->busy());
}

TEST_F(FrameTest, TwoQuickMoreGamesTapsOpenThePageOnce) {
    Tap(kMoreGames);
    Tap(kMoreGames);  // finds opacity 253
    EXPECT_EQ(gh.bridgeCount("showMoreGames"), 1);
    // The opacity doubles as the button's lock: 253 marks it as just pressed, and it takes taps
    // again once it is back at 255.
    EXPECT_EQ(scene->moreGamesButton()->opacity(), 253);
    EXPECT_FALSE(scene->busy());  // the second tap fell through to nothing
    gh.advance(0.6);
    EXPECT_EQ(scene->moreGamesButton()->opacity(), 255);
    Tap(kMoreGames);
    EXPECT_EQ(gh.bridgeCount("showMoreGames"), 2);
}

TEST_F(FrameTest, MoreGamesHiddenWhenSwitchedOffLetsTapsFallThrough) {
    // The switch has to be off before the scene is opened, so a second scene is built here. The
    // fixture's scene pointer still means the first one, hence the local s.
    ISMoreGame = false;
    gh.open([] { return ActivityScene::MakeScene<FrameFixture>("FrameFixture"); });
    auto* s = dynamic_cast<FrameFixture*>(gh.layer());
    EXPECT_EQ(s->moreGamesButton()->position(), kParked);
    s->Arm(1);
    Tap(kMoreGames);
    EXPECT_EQ(gh.bridgeCount("showMoreGames"), 0);
}

TEST_F(FrameTest, BackKeyOpensThePopupSilentlyAndAfterNoTheSameStepIsArmed) {
    scene->Arm(1);
    gh.clearAudio();
    gh.back();
    EXPECT_EQ(gh.sceneName(), "AdPopup");
    EXPECT_EQ(gh.playCount("UITap1.mp3"), 0);
    gh.tapL(664, 0);  // the pop-up's No
    gh.advance(0.6);
    ASSERT_EQ(gh.sceneName(), "FrameFixture");
    EXPECT_EQ(scene->StepState(1), kStepArmed);
    // Reading the state is not enough: this tap shows that the tool can really be taken again
    // after the pop-up.
    Tap(kToolSlot);
    EXPECT_EQ(scene->StepState(1), kStepReleased);  // taken, and the lift sent it home
    EXPECT_EQ(scene->released, 1);
}

TEST_F(FrameTest, BackKeyWhileBusyDoesNothing) {
    scene->Celebrate();
    // Next needs up to 0.35 s to slide in, so at 0.4 s it can be tapped.
    gh.advance(0.4);
    Tap(kNextIn);
    // LEVEL is written at the tap itself, before the bounce ends and the loading screen comes.
    EXPECT_EQ(LEVEL, 3);
    gh.back();  // during Next's bounce
    EXPECT_EQ(gh.bridgeCount("hideBannerAd"), 0);
    ASSERT_TRUE(gh.runUntilScene("LoadingScreen", 2));
    EXPECT_EQ(gh.bridgeCount("hideBannerAd"), 0);  // no ad pop-up was ever made
}

TEST_F(FrameTest, NextIsOutOfReachBeforeTheCelebrationAndWritesTheNextLevelAfterIt) {
    EXPECT_EQ(scene->nextButton()->position(), kParked);
    Tap(kNextIn);
    Tap({850, 1070});
    EXPECT_EQ(LEVEL, 0);
    EXPECT_FALSE(scene->busy());

    gh.clearAudio();
    scene->Celebrate();
    const auto sounds = gh.played();
    ASSERT_EQ(sounds.size(), 2u);
    // The voice is one of two clips, so either is accepted; the particle sound has to come second.
    EXPECT_TRUE(sounds[0] == "vac_snd_8.mp3" || sounds[0] == "vac_snd_9.mp3");
    EXPECT_EQ(sounds[1], "Level Complete particle.mp3");
    gh.advance(0.35);
    EXPECT_NEAR(scene->nextButton()->position().x, 700, 0.01);
    Tap(kNextIn);
    EXPECT_EQ(LEVEL, 3);
    EXPECT_TRUE(scene->busy());
    ASSERT_TRUE(gh.runUntilScene("LoadingScreen", 1.1));
    EXPECT_STREQ(LoadingScreen::SceneForLevel(1, LEVEL), "BoyBeardStyle");
}

TEST_F(FrameTest, CelebrationWithTheSoundOffIsSilentButShowsItsParticles) {
    MUSIC = 0;
    gh.clearAudio();
    scene->Celebrate();
    // With the sound off the calls are still made, at volume 0. The check is therefore on each
    // call's volume, not on an empty list.
    ASSERT_EQ(gh.audio().calls().size(), 2u);
    for (const auto& c : gh.audio().calls()) EXPECT_EQ(c.volume, 0.0f) << c.file;
    int effects = 0;
    // The celebration's effects are told from the scene's other children by both their layer, 500,
    // and their type.
    for (eng::Node* n : scene->children())
        if (n->zOrder() == 500 && dynamic_cast<eng::ParticleEffect*>(n)) ++effects;
    EXPECT_EQ(effects, 3);
}

TEST(WallClock, HourHandStartAngles) {
    struct Row {
        int h, m, expected;
    };
    // Each hour counts 30 degrees and each minute half a degree, cut to a whole number: 13:45
    // gives 30 + 22.5, so 52. Noon counts as 12 and not 0, so 12:59 gives 360 + 29 = 389.
    for (Row r : {Row{13, 45, 52}, Row{12, 59, 389}, Row{0, 10, 5}, Row{23, 0, 330}})
        EXPECT_EQ(ActivityScene::HourHandStart(r.h, r.m), r.expected) << r.h << ":" << r.m;
}

TEST_F(FrameTest, WallClockStartsOnLocalTimeAndKeepsTimeByTurning) {
    eng::setLocalTimeProvider([] { return eng::LocalTime{13, 45, 30}; });
    gh.open([] { return ActivityScene::MakeScene<FrameFixture>("FrameFixture"); });
    auto* s = dynamic_cast<FrameFixture*>(gh.layer());
    EXPECT_NEAR(s->hourHand()->rotation(), 52, 0.01);
    EXPECT_NEAR(s->secondsHand()->rotation(), 180, 0.5);
    gh.advance(30);
    EXPECT_NEAR(std::fmod(s->secondsHand()->rotation(), 360.0f), 0, 0.5);  // half a turn in 30 s
    // A full turn takes 43200 s, or 12 hours, so 30 s adds 0.25 degrees to the starting 52.
    EXPECT_NEAR(s->hourHand()->rotation(), 52 + 360.0 * 30 / 43200, 0.01);
}

TEST_F(FrameTest, TimerClockRunLasts5Point7Seconds) {
    // Both start at -1, so a callback that is not called fails the time checks below.
    double tickAt = -1, parkedAt = -1;
    gh.clearAudio();
    const double t0 = gh.now();
    scene->RunTimerClock([&] { tickAt = gh.stage().time(); }, [&] { parkedAt = gh.stage().time(); });
    gh.advance(3);
    EXPECT_NEAR(scene->timerClock()->position().x, 384, 0.01);
    EXPECT_EQ(scene->dimBackdrop()->opacity(), 255);
    // This brings the run to 6.5 s, past its end at 5.7 s, so the clock is parked, the backdrop is
    // gone and the ticking loop has stopped.
    gh.advance(3.5);
    EXPECT_NEAR(tickAt - t0, 0.7, 1e-3);
    EXPECT_NEAR(parkedAt - t0, 5.7, 1e-3);
    EXPECT_NEAR(scene->timerClock()->position().x, -416, 0.01);
    EXPECT_EQ(scene->dimBackdrop()->opacity(), 0);
    ASSERT_EQ(gh.playCount("Cmn_ClockSFX.mp3"), 1);
    EXPECT_EQ(gh.audio().state(scene->loopSoundId()), eng::RecordingAudio::State::Stopped);
}

TEST_F(FrameTest, TrayPageNeverArmsItsStepBeforeItsLastToolHasRisen) {
    gh.clearAudio();
    const double t0 = gh.now();
    scene->RisePage(scene->page, 1.5, 0.2, [this] { scene->Arm(31); });
    gh.advance(t0 + 1.99 - gh.now());
    EXPECT_EQ(scene->StepState(31), kStepLocked);  // the last tool is still rising
    // At 2.19 s the last tool already stands at its height, yet the step is still locked. The
    // callback comes between here and 2.21 s, so a tool cannot be taken while it is moving.
    gh.advance(t0 + 2.19 - gh.now());
    EXPECT_NEAR(scene->page.back()->position().y, 204, 0.01);
    EXPECT_EQ(scene->StepState(31), kStepLocked);
    gh.advance(0.02);
    EXPECT_EQ(scene->StepState(31), kStepArmed);
    EXPECT_EQ(gh.playCount("entry_sfx.mp3"), 1);  // the first tool only

    scene->SinkPage(scene->page, 1);
    gh.advance(1.6);
    EXPECT_EQ(gh.playCount("exit_sfx.mp3"), 1);
    for (eng::Node* n : scene->page) EXPECT_NEAR(n->position().y, -296, 0.01);
}

TEST_F(FrameTest, ReleasedToolGoesHomeAndReArmsWithProgressKept) {
    scene->Arm(1);
    gh.downL(kToolSlot.x, kToolSlot.y);
    EXPECT_EQ(scene->StepState(1), kStepInHand);
    EXPECT_TRUE(scene->character().closedEyes->isVisible());
    gh.moveL(400, 600);
    gh.upL(400, 600);
    EXPECT_EQ(scene->StepState(1), kStepReleased);
    EXPECT_FALSE(scene->character().closedEyes->isVisible());  // the blink runs again
    // The flight is still under way at 0.3 s and over by the second check, at least 0.55 s after
    // the lift.
    gh.advance(0.3);
    Tap(kToolSlot);  // on its way back: not armed, nothing happens
    EXPECT_EQ(scene->released, 1);
    gh.advance(0.25);
    EXPECT_EQ(scene->StepState(1), kStepArmed);
    EXPECT_EQ(scene->tool.hand->position(), kParked);
    EXPECT_TRUE(scene->tool.tray->isVisible());
}

TEST_F(FrameTest, TakingAToolStillFlyingHomeStopsItsFlight) {
    scene->Arm(1);
    gh.downL(kToolSlot.x, kToolSlot.y);
    gh.moveL(400, 600);
    gh.upL(400, 600);
    scene->Arm(1);  // a scene that re-arms before the tool is home
    gh.advance(0.2);
    gh.downL(150, 250);
    // Long enough for the old flight to have ended. Had it not been stopped, it would have pulled
    // the picture from the finger and parked it.
    gh.advance(0.6);
    EXPECT_NEAR(scene->tool.hand->position().x, 150, 0.01);  // under the finger, not parked
    EXPECT_NEAR(scene->tool.hand->position().y, 250, 0.01);
    EXPECT_EQ(scene->StepState(1), kStepInHand);
}

TEST_F(FrameTest, LevelBounceEndingWhileTheSceneLeavesNeitherClearsBusyNorPushes) {
    Tap(kLevel);
    // Leaving has now taken over the busy flag. If the end of the bounce cleared it, touches would
    // be accepted again during the hand-over, and a pop-up could land on top of it.
    scene->BeginLeaving();  // a hand-over starts during the bounce
    gh.advance(0.6);
    EXPECT_EQ(gh.sceneName(), "FrameFixture");
    EXPECT_TRUE(scene->busy());
}

TEST_F(FrameTest, ACoveredSceneRequestsNothing) {
    gh.back();
    ASSERT_EQ(gh.sceneName(), "AdPopup");
    // Asked for directly, past the key and button checks, so it is the request guard itself that
    // has to refuse. The step afterwards gives a wrongly accepted request time to show in the
    // stack depth.
    scene->PushAdPopup();
    gh.step();
    EXPECT_EQ(gh.stage().stackDepth(), 2u);
}

// The style grid: four boxes on the top row, four below, and two at the bottom, with a middle box
// between them only in the eleven-style grid.
TEST(StyleGrid, TenAndElevenBoxes) {
    const std::vector<Vec2> top = {{123, 560}, {256, 560}, {390, 560}, {523, 560},
                                   {123, 380}, {256, 380}, {390, 380}, {523, 380}};
    struct Case {
        int styles;
        std::vector<Vec2> bottom;
    };
    for (const Case& c :
         {Case{10, {{183, 200}, {463, 200}}}, Case{11, {{183, 200}, {323, 200}, {463, 200}}}}) {
        std::vector<Vec2> want = top;
        // The order counts as well as the places: boxes are compared by index, the upper eight
        // first and then the bottom row from left to right.
        want.insert(want.end(), c.bottom.begin(), c.bottom.end());
        const std::vector<Vec2> got = popup::StyleGrid(c.styles);
        // A fatal check, because the loop below indexes got by the size of want and would read
        // past the end of a shorter list.
        ASSERT_EQ(got.size(), want.size()) << c.styles;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, want[i].x) << c.styles << " box " << i + 1;
            EXPECT_FLOAT_EQ(got[i].y, want[i].y) << c.styles << " box " << i + 1;
        }
    }
}

}  // namespace
