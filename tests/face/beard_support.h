// Playing the beard style on the headless game: every point is read from the scene's nodes at run
// time, and each tool is moved so that its working tip lands where the hint shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "face/BeardStyles.h"
#include "face/BoyBeardStyle.h"
#include "shell/GameState.h"
#include "tests/support/game/ActivityDriver.h"

namespace beardtest {

using eng::Node;
using eng::Vec2;

class BeardRun : public gametest::OwnGame, public gametest::ActivityDriver {
  public:
    BeardRun() : ActivityDriver(ownGame) {}
    // Opens the scene at once (no loading screen).
    void Open() {
        CHARNO = 1;
        gh.open(&BoyBeardStyle::createScene);
        Attach();
    }
    void Attach() {
        scene = dynamic_cast<BoyBeardStyle*>(gh.layer());
        Drive(scene);
        ASSERT_NE(scene, nullptr);
    }

    // The finger point that puts tool k's probe centre on p.
    Vec2 FingerFor(int k, Vec2 p) const { return p - BeardTool(k).probeOff; }
    // A foam spot's 10 x 10 box starts at its scene point: aim at its middle.
    Vec2 SpotMiddle(int i) const { return At(scene->foamSpot(i)) + Vec2{5, 5}; }

    // ---- the chain, step by step --------------------------------------------------------------
    void PickStyle(int style) {
        ASSERT_TRUE(WaitArmed(35));
        Tap(At(scene->styleBox(style)));
    }
    // Steps 1 and 11: `moves` moves with the nozzle on the chin.
    void Spray(int n, int moves = 100) {
        ASSERT_TRUE(WaitArmed(n));
        Down(Tray(n));
        MoveStill(FingerFor(n, Target()), moves);
        Up();
    }
    // Steps 2 and 12 (the empty spots), 3 and 13 (the foamed ones), spot by spot.
    void WorkSpots(int n, int spots, int wantOpacity, int upTo = 1000) {
        ASSERT_TRUE(WaitArmed(n));
        Down(Tray(n));
        for (int i = 1; i <= spots && InHand(n) && scene->workDone() < upTo; ++i)
            if (scene->foamSpot(i)->opacity() == wantOpacity) Move(FingerFor(n, SpotMiddle(i)));
        Up();
    }
    void Foam(int n) { WorkSpots(n, n == 2 ? 42 : 26, 0); }
    void Wash() { WorkSpots(3, 42, 255); }
    void Shave(int upTo = 1000) { WorkSpots(13, 26, 255, upTo); }
    // Step 4: the towel (probe at the finger) over each shown character drop.
    void Towel() {
        ASSERT_TRUE(WaitArmed(4));
        Down(Tray(4));
        for (int i = 1; i <= 8 && InHand(4); ++i)
            if (scene->charDrop(i)->isVisible()) Move(At(scene->charDrop(i)));
        Up();
    }
    void Scissors() {
        ASSERT_TRUE(WaitArmed(5));
        Down(Tray(5));
        for (int i = 1; i <= 7; ++i) Move(FingerFor(5, scene->rubMarker(i)->position()));
        Up();
    }
    void Trim(int moves = 124) {
        ASSERT_TRUE(WaitArmed(6));
        Down(Tray(6));
        MoveStill(FingerFor(6, Target()), moves);
        Up();
    }
    // Tube, blob, tube, blob.
    void GelTaps(int tube, int blob) {
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(WaitArmed(tube));
            Tap(Target());
            ASSERT_TRUE(WaitArmed(blob));
            Tap(Target());
        }
    }
    void GelRub() {
        ASSERT_TRUE(WaitArmed(32));
        Down(Target());
        MoveStill(Target(), 124);
        Up();
    }
    void SecondShower(int moves = 63) {
        ASSERT_TRUE(WaitArmed(8));
        Down(Tray(8));
        MoveStill(FingerFor(8, Target()), moves);
        Up();
    }
    void SecondTowel() {
        ASSERT_TRUE(WaitArmed(9));
        Down(Tray(9));
        for (int i = 1; i <= 10 && InHand(9); ++i)
            if (scene->waterDrop(i)->isVisible()) Move(scene->waterDrop(i)->position());
        Up();
    }
    void FaceGelRub(int first = 1) {
        ASSERT_TRUE(WaitArmed(34));
        for (int i : {first, 3 - first}) {
            const Vec2 spot = scene->rubMarker(i)->position();
            Down(spot);
            MoveStill(spot, 63);
            Up();
            if (i == first) {
                ASSERT_TRUE(WaitArmed(34));
            }
        }
    }

    // Everything from the style pick through the scissors.
    void ThroughScissors(int style) {
        PickStyle(style);
        Spray(1);
        Foam(2);
        Wash();
        Towel();
        Scissors();
    }
    void SecondSprayFoamShave() {
        Spray(11);
        Foam(12);
        Shave();
    }
    // From the gel tube to the last rub.
    void GelToEnd() {
        GelTaps(31, 7);
        GelRub();
        SecondShower();
        SecondTowel();
        GelTaps(10, 33);
        FaceGelRub();
    }

    BoyBeardStyle* scene = nullptr;
};

}  // namespace beardtest
