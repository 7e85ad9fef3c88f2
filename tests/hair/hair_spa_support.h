// Playing a hair spa on the headless game, the way a child follows the hints: every point is read
// from the scene's nodes at run time, in the scene layer's space.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "hair/BoyHairSpa.h"
#include "hair/GirlHairSpa.h"
#include "shell/GameState.h"
#include "tests/support/game/ActivityDriver.h"

namespace hairspatest {

using eng::Node;
using eng::Vec2;

constexpr Vec2 kShowerTip{-60, 150};  // the probe from the finger while the shower is in hand
constexpr Vec2 kDryerTip{-150, 150};

struct Visit {
    bool girl;
    bool colourWash;
};

inline std::string VisitName(const Visit& v) {
    return std::string(v.girl ? "Girl" : "Boy") + (v.colourWash ? "ColourWash" : "FirstVisit");
}

// Points on the breathing character move by a pixel or two between a reading and a check.
inline void ExpectNear(Vec2 a, Vec2 b, float tolerance = 3) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

class HairSpaPlay : public gametest::OwnGame, public gametest::ActivityDriver {
  public:
    HairSpaPlay() : ActivityDriver(ownGame, {.timeout = 30}) {}
    bool girl = false;
    HairSpa* spa = nullptr;

    // Opens the setting that CSCENENO names (1 wash, 2 chair).
    void Open(bool asGirl, int setting = 1) {
        girl = asGirl;
        CHARNO = girl ? 2 : 1;
        CSCENENO = setting;
        gh.open(girl ? &GirlHairSpa::createScene : &BoyHairSpa::createScene);
        Attach();
    }
    void Attach() {
        spa = dynamic_cast<HairSpa*>(gh.layer());
        Drive(spa);
        ASSERT_NE(spa, nullptr);
    }

    void WaitArmed(int n, double timeout = 30) { ASSERT_TRUE(ActivityDriver::WaitArmed(n, timeout)); }

    // The hint's end point: where a drag hint arrives, where a tap hint pulses. Called just after an
    // arming; the drag hint rests at its end from 0.8 s to 1.1 s of each pass.
    Vec2 HintEnd() {
        gh.advance(0.82);
        Node* hint = gh.findByTag(101, spa);
        return hint ? hint->position() : kParked;
    }
    bool HasHint() const { return gh.findByTag(101, spa) != nullptr; }
    // Completion bursts played since the audio record was last cleared.
    int Bursts() {
        int n = 0;
        for (const std::string& f : gh.played()) n += f.rfind("EventCompleteSFX", 0) == 0;
        return n;
    }
    bool LoopStopped() { return gh.audio().state(spa->loopSoundId()) == eng::RecordingAudio::State::Stopped; }

    // ---- wash steps ---------------------------------------------------------------------------
    // Bottle to the head, then a tap on it for each pour, each once it is armed again.
    void PlayBottle(int drag, int tap, const Tool& bottle, int pours) {
        WaitArmed(drag);
        Down(bottle.tray->position());
        Move(Target());
        Up(Target());
        for (int i = 0; i < pours; ++i) {
            WaitArmed(tap);
            Tap(bottle.hand->position());
        }
    }
    void PlayShampoo() { PlayBottle(1, 31, spa->shampoo(), 3); }
    void PlayConditioner() { PlayBottle(3, 33, spa->conditioner(), 2); }
    // The finger over spots `from` to `to` (1-based), in order, without lifting.
    void LatherSpots(int from, int to) {
        for (int i = from; i <= to; ++i) Move(At(spa->bubble(i)));
    }
    void PlayLather() {
        WaitArmed(32);
        Down(At(spa->bubble(1)));
        LatherSpots(1, spa->bubbleCount());
        Up(At(spa->bubble(spa->bubbleCount())));
    }
    Vec2 ShowerFingerFor(int spot) const { return At(spa->bubble(spot)) - kShowerTip; }
    void RinseSpots(int from, int to) {
        for (int i = from; i <= to; ++i) Move(ShowerFingerFor(i));
    }
    void PlayRinse() {
        WaitArmed(2);
        Down(spa->shower().tray->position());
        RinseSpots(1, spa->bubbleCount());
        Up(ShowerFingerFor(spa->bubbleCount()));
    }
    void PlayFirstWash() {
        PlayShampoo();
        PlayLather();
        PlayRinse();
    }
    void PlayWash() {
        PlayFirstWash();
        PlayConditioner();
        PlayLather();
        PlayRinse();
    }
    // After the second rinse: waits for the new instance in the chair and attaches to it.
    void WaitForChair() {
        HairSpa* wash = spa;
        ASSERT_TRUE(
            gh.runUntil([&] { return gh.layer() != wash && dynamic_cast<HairSpa*>(gh.layer()); }, 10));
        Attach();
    }

    // ---- chair steps --------------------------------------------------------------------------
    void PlayTowel() {
        WaitArmed(4);
        const Vec2 at = girl ? Marker(1) : Target();
        Down(spa->towel().tray->position());
        MoveTimes(at, 124);
        Up(at);
    }
    void PlayDryer() {
        WaitArmed(5);
        const Vec2 finger = (girl ? Marker(1) : Target()) - kDryerTip;
        Down(spa->dryer().tray->position());
        MoveTimes(finger, girl ? 124 : 100);
        Up(finger);
    }
    void PlayComb() {
        WaitArmed(6);
        Down(spa->comb().tray->position());
        MoveTimes(Marker(1), 119);
        Up(Marker(1));
    }
    void PlayRollers() {
        for (int i = 0; i < 6; ++i) {
            WaitArmed(7);
            Down(spa->rollerTool().tray->position());
            Move(Target());
            Up(Target());
        }
    }
    void PlayHotCap() {
        WaitArmed(34);
        Tap(Target());
        WaitArmed(34, 10);
        Tap(Target());
    }
    void PlaySerum() {
        PlayBottle(spa->serumStep(), 35, spa->serum(), 2);
        WaitArmed(36);
        Down(Target());
        MoveTimes(Target(), girl ? 63 : 124);
        Up(Target());
    }
    void PlayGel() {
        for (int i = 0; i < 2; ++i) {
            WaitArmed(7);
            Tap(Target());
            WaitArmed(37);
            Tap(Target());
        }
        WaitArmed(38);
        for (int i = 1; i <= 2; ++i) {
            Down(Marker(i));
            MoveTimes(Marker(i), 63);
            Up(Marker(i));
            if (i == 1) WaitArmed(38);
        }
    }
    void PlayChair(bool colourWash) {
        PlayTowel();
        PlayDryer();
        if (girl) {
            PlayComb();
            if (colourWash) return;
            PlayRollers();
            PlayHotCap();
            WaitArmed(39);
            Tap(Target());
            PlaySerum();
            return;
        }
        if (colourWash) {
            PlayGel();
            return;
        }
        PlayHotCap();
        PlaySerum();
    }
    // The Next button, once it has come in.
    void TapNext() {
        ASSERT_TRUE(gh.runUntil([&] { return spa->nextButton()->position().x < 701; }, 5));
        gh.advance(0.35);
        Tap(spa->nextButton()->position());
    }
};

}  // namespace hairspatest
