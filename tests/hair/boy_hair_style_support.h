// Playing the boy's hair style on the headless game: every finger point is read from the scene's
// nodes at run time (the target area less the tool's probe offset, or the target itself for the tools
// whose own picture must reach it), the way a child follows the hint.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "hair/BoyHairStyle.h"
#include "shell/GameState.h"
#include "tests/support/game/ActivityDriver.h"

namespace boyhairstyletest {

using eng::Node;
using eng::Vec2;

using gametest::PictureOf;

class HairStyleRun : public gametest::OwnGame, public gametest::ActivityDriver {
  public:
    HairStyleRun() : ActivityDriver(ownGame, {.timeout = 10}) {}

    void Open() {
        gh.open(&BoyHairStyle::createScene);
        Attach();
    }
    void Attach() {
        scene = dynamic_cast<BoyHairStyle*>(gh.layer());
        Drive(scene);
        ASSERT_NE(scene, nullptr);
    }

    // Where the finger puts the tool's working part on the target.
    Vec2 FingerOnTarget(int k) const { return Target() - scene->tool(k).probeOffset; }
    bool Playing(int soundId) { return gh.audio().state(soundId) == eng::RecordingAudio::State::Playing; }

    // Takes tool k and makes `moves` moves with its working part on the target, finger kept down.
    void Work(int k, int moves) {
        Down(Tray(k));
        MoveTimes(FingerOnTarget(k), moves);
    }
    void Lift() { Up(FingerOnTarget(1)); }

    void PickStyle(int style) {
        ASSERT_TRUE(WaitArmed(BoyHairStyle::kStylePick));
        Tap(At(scene->popupBox(style)));
    }
    void PlaySpray() {
        ASSERT_TRUE(WaitArmed(1));
        Work(1, 100);
        Up(FingerOnTarget(1));
    }
    void PlayDryer() {
        ASSERT_TRUE(WaitArmed(2));
        Work(2, 100);
        Up(FingerOnTarget(2));
    }
    void PlayComb() {
        ASSERT_TRUE(WaitArmed(3));
        Work(3, 124);
        Up(FingerOnTarget(3));
    }
    void PlayMainPath(int style) {
        PickStyle(style);
        PlaySpray();
        PlayDryer();
        PlayComb();
    }

    // Style 11: drag the second comb onto its target, then tap it where it parked.
    void PlayCombPass() {
        ASSERT_TRUE(WaitArmed(BoyHairStyle::kSecondComb));
        Down(Tray(BoyHairStyle::kSecondComb));
        Move(Target());
        Up(Target());
        ASSERT_TRUE(WaitArmed(BoyHairStyle::kCombTap, 2));
        Tap(scene->tool(BoyHairStyle::kSecondComb).hand->position());
    }
    void PlayTrimmerPass() {
        ASSERT_TRUE(WaitArmed(BoyHairStyle::kTrimmer));
        Work(BoyHairStyle::kTrimmer, 124);
        Up(FingerOnTarget(BoyHairStyle::kTrimmer));
    }
    // Scissors and powder: their own picture on the target starts their fixed animation.
    void PlayOwnBoxTool(int k) {
        ASSERT_TRUE(WaitArmed(k));
        Down(Tray(k));
        Move(Target());
        Up(Target());
    }
    void PlayBranch() {
        for (int pass = 0; pass < 4; ++pass) PlayCombPass();
        PlayTrimmerPass();
        PlayTrimmerPass();
        PlayCombPass();
        PlayOwnBoxTool(BoyHairStyle::kScissors);
        PlayCombPass();
        PlayOwnBoxTool(BoyHairStyle::kPowder);
    }
    // The Next button has come in and finished its slide.
    ::testing::AssertionResult WaitForNext(double timeout) {
        if (!gh.runUntil([&] { return scene->nextButton()->position().x < 701; }, timeout))
            return ::testing::AssertionFailure() << "no Next button";
        return ::testing::AssertionSuccess();
    }

    BoyHairStyle* scene = nullptr;
};

}  // namespace boyhairstyletest
