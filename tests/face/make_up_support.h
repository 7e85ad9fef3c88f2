// Driving the girl's make-up through touches on the headless engine: tray tools, item panels, the
// applicators and the close buttons, each found on the scene's nodes the way a child sees them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/scroll_view.h"
#include "face/MakeUp.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "tests/support/game/ActivityDriver.h"

namespace makeuptest {

using eng::Node;
using eng::Vec2;

// The categories' values as the scene must show them, kept apart from the scene's own table.
struct Expected {
    std::array<Vec2, 2> markers;
    int sides;
    Vec2 tip;  // the applicator's tip from the finger
    Vec2 burst;
    Vec2 rest;
    float restTurn, takenTurn;
};
inline const Expected& Want(int c) {
    static const std::array<Expected, 5> table{{
        {{{{325, 557}, {425, 557}}}, 2, {-70, 70}, {373, 562}, {508, 173}, -62, -45},
        {{{{378, 524}, {}}}, 1, {-30, 50}, {378, 524}, {530, 350}, 0, -25},
        {{{{330, 595}, {425, 595}}}, 2, {-30, 60}, {379, 593}, {538, 345}, 0, -25},
        {{{{336, 600}, {436, 600}}}, 2, {-40, 70}, {379, 593}, {538, 345}, 0, -25},
        {{}, 0, {}, {382, 594}, {}, 0, 0},
    }};
    return table[c - 1];
}

constexpr int kMovesToFill = 63;  // 62 moves of 4 opacity, and the 63rd fills the side

class MakeUpDriver : public gametest::ActivityDriver {
  public:
    explicit MakeUpDriver(gametest::GameHost& gh) : ActivityDriver(gh) {}

    void Open() {
        CHARNO = 2;
        gh.open(&MakeUp::createScene);
        Attach();
    }
    void Attach() {
        mu = dynamic_cast<MakeUp*>(gh.layer());
        Drive(mu);
        ASSERT_NE(mu, nullptr);
    }
    const ItemPanels& panels() const { return mu->panels(); }

    // Taps tray tool c and waits until its panel is in.
    void Call(int c) {
        Tap(At(mu->trayTool(c)));
        ASSERT_TRUE(gh.runUntil([&] { return !panels().sliding(); }, 3)) << "panel " << c;
        gh.step();
    }
    void Reveal(int c, int k) { gametest::RevealItem(gh, panels(), *mu, c, k); }
    void TapItem(int c, int k) {
        Reveal(c, k);
        gh.tapNode(*panels().button(c, k));
    }
    // A pick; for the rubbed categories, until the step is armed.
    void Pick(int c, int k) {
        TapItem(c, k);
        if (c <= makeup::kRubbed) WaitArmed(c);
    }
    void WaitArmed(int n, double timeout = 3) { ASSERT_TRUE(ActivityDriver::WaitArmed(n, timeout)); }
    // The finger point that puts the applicator's tip on the side's spot.
    static Vec2 FingerFor(int c, int side) { return Want(c).markers[side - 1] - Want(c).tip; }
    void Take(int c) { Down(At(mu->handTool(c))); }
    void Rub(int c, int side, int moves) { MoveStill(FingerFor(c, side), moves); }
    // A whole rubbing step with item k: pick, take, fill every side, lift.
    void Fill(int c, int k) {
        Pick(c, k);
        Take(c);
        for (int side = 1; side <= Want(c).sides; ++side) Rub(c, side, kMovesToFill);
        Up(FingerFor(c, Want(c).sides));
        ASSERT_EQ(mu->StepState(c), kStepDone) << c;
    }
    // Taps the close button of category c.
    void Close(int c) { gh.tapNode(*mu->closeButton(c)); }
    // A category from its tray tool to its close, and the next tray tool up.
    void PlayCategory(int c, int k) {
        Call(c);
        if (c <= makeup::kRubbed)
            Fill(c, k);
        else
            Pick(c, k);
        gh.advance(0.6);
        Close(c);
        gh.advance(2.1);
    }

    // Plays the categories before c, so that c's tray tool is up.
    void PlayUpTo(int c) {
        for (int before = 1; before < c; ++before) PlayCategory(before, 1);
    }
    // Brings category c up and calls its panel.
    void Reach(int c) {
        PlayUpTo(c);
        Call(c);
    }

    // Where the hint points: its position once its 0.8 s slide has ended.
    Vec2 HintEnd() {
        gh.advance(0.85);
        eng::Node* h = HintNode();
        return h ? h->position() : Vec2{-1, -1};
    }

    MakeUp* mu = nullptr;
};

}  // namespace makeuptest
