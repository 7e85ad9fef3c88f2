// Driving the girl's hair cut through touches on the headless engine. Finger points are worked out
// from the scene's nodes at run time: where a tool's working part must be, less its offset.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "hair/GirlHairCut.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "tests/support/game/ActivityDriver.h"

namespace haircuttest {

using eng::Node;
using eng::Sprite;
using eng::Vec2;

using gametest::PictureOf;

class HairCutRun : public gametest::OwnGame, public gametest::ActivityDriver {
  public:
    // The loading screen opens the scene under the girl's LEVEL 4, or the test opens it at once.
    explicit HairCutRun(bool fromLoadingScreen = false) : ActivityDriver(ownGame, {.timeout = 10}) {
        if (fromLoadingScreen) {
            gh.launchAt(2, 4);
            EXPECT_TRUE(gh.runUntilScene("GirlHairCut", 7));
        } else {
            CHARNO = 2;
            gh.open(&GirlHairCut::createScene);
        }
        hc = dynamic_cast<GirlHairCut*>(gh.layer());
        Drive(hc);
    }

    // ---- reading the scene ----------------------------------------------------------------------
    std::string Hair() const { return PictureOf(hc->character().hair); }
    std::string Overlay() const { return PictureOf(hc->hairOverlay()); }
    int OverlayOpacity() const { return hc->hairOverlay()->opacity(); }

    // ---- touching -------------------------------------------------------------------------------
    // Where the finger goes so that the tool's probe (finger + offset) sits on p.
    Vec2 FingerFor(int k, Vec2 p) const { return p - hc->tool(k).probeOffset; }

    // Takes tool k from its tray, makes `moves` moves with the probe on p, and lifts.
    void Work(int k, Vec2 probeAt, int moves) {
        Down(Tray(k));
        MoveTimes(FingerFor(k, probeAt), moves);
        Up(FingerFor(k, probeAt));
    }
    void Spray(int contacts) { Work(1, Marker(1), contacts); }
    void Dry(int contacts) { Work(2, Marker(1), contacts); }
    // The comb's own picture on marker 1.
    void Comb(int moves) { Work(3, Marker(1), moves); }
    void Trim() { Work(4, Target(), 1); }
    // On the trimmer, then to the right in steps of 10 until x0 + `to`.
    void Slide(float to = 61) {
        const Vec2 grip = Hand(4)->position();
        Down(grip);
        for (float dx = 10; dx < to; dx += 10) Move(grip + Vec2{dx, 0});
        Move(grip + Vec2{to, 0});
        Up(grip + Vec2{to, 0});
    }
    void SecondComb(int moves) { Work(5, Target(), moves); }
    void Scissors(int moves) { Work(6, Marker(1), moves); }
    // One tube tap and one blob tap.
    void OneBlob() {
        ASSERT_TRUE(WaitArmed(7));
        Tap(Target());
        ASSERT_TRUE(WaitArmed(32, 1));
        Tap(Target());
    }
    // Once the rub is armed: the finger on blob i's marker for `moves` moves, then lifted.
    void Rub(int i, int moves) {
        ASSERT_TRUE(WaitArmed(33, 1));
        Down(Marker(i));
        MoveTimes(Marker(i), moves);
        Up(Marker(i));
    }

    // ---- whole phases ---------------------------------------------------------------------------
    void PlayUpToTheCut() {
        ASSERT_TRUE(WaitArmed(1));
        Spray(124);
        ASSERT_TRUE(WaitArmed(2));
        Dry(124);
        ASSERT_TRUE(WaitArmed(3));
        Comb(60);
    }
    void PlayBothSlides() {
        for (int side = 1; side <= 2; ++side) {
            ASSERT_TRUE(WaitArmed(4));
            Trim();
            ASSERT_TRUE(WaitArmed(31, 1));
            Slide();
        }
    }
    void PlayBothCombs() {
        for (int side = 1; side <= 2; ++side) {
            ASSERT_TRUE(WaitArmed(5));
            SecondComb(100);
        }
    }
    void PlayUpToGel() {
        PlayUpToTheCut();
        PlayBothSlides();
        PlayBothCombs();
        ASSERT_TRUE(WaitArmed(6));
        Scissors(100);
    }
    void PlayUpToRub() {
        PlayUpToGel();
        for (int i = 0; i < 4; ++i) OneBlob();
        ASSERT_TRUE(WaitArmed(33));
    }

    GirlHairCut* hc = nullptr;
};

}  // namespace haircuttest
