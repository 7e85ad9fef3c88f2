// What every activity scene's test driver shares: the game it plays in, the scene under test, its
// step states and the waits for them, points in the scene layer's space, a finger that goes down,
// moves and lifts there, and the questions asked of the layer (hints, bursts, the bar, loop sounds).
// Each scene's own moves live in its own driver, built on this one.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "face/ItemPanels.h"
#include "frame/ActivityScene.h"
#include "tests/support/game/GameHost.h"

// A point within 0.01 of (x, y).
#define EXPECT_POINT(p, x_, y_)                \
    do {                                       \
        const ::eng::Vec2 at_ = (p);           \
        EXPECT_NEAR(at_.x, (x_), 0.01f) << #p; \
        EXPECT_NEAR(at_.y, (y_), 0.01f) << #p; \
    } while (0)

namespace gametest {

// The file a sprite shows; "" for any other node and for none.
std::string PictureOf(const eng::Node* n);

// Drags list c of the panels until item k lies wholly in its view, as a child scrolls to it; the
// drag is made in `layer`'s space. Fails the test when five drags do not bring it in.
void RevealItem(GameHost& gh, const ItemPanels& panels, const eng::Node& layer, int c, int k);

// How a scene's tests wait for an arming: how long at most, and whether one more frame is run
// after it (a touch reaches the frame after the arming).
struct Arming {
    double timeout = 20;
    bool thenAFrame = true;
};

class ActivityDriver {
  public:
    explicit ActivityDriver(GameHost& game, Arming arming = {}) : gh(game), arming_(arming) {}

    // The scene under test; each scene's driver keeps its own typed pointer beside this one. A scene
    // with numbered tools (`tool(k)`) lends them to Tray and Hand.
    template <class Scene>
    void Drive(Scene* scene) {
        activity_ = scene;
        tools_ = nullptr;
        if constexpr (requires(const Scene& s) { s.tool(1); })
            tools_ = [scene](int k) -> const Tool& { return scene->tool(k); };
    }
    ActivityScene* activity() const { return activity_; }

    // ---- steps ---------------------------------------------------------------------------------
    int State(int n) const { return activity_->StepState(n); }
    bool InHand(int n) const { return State(n) == kStepInHand; }
    // Runs until step n has `state` (no frame after); false after the timeout.
    bool WaitFor(int n, int state, double timeout) {
        return gh.runUntil([&] { return State(n) == state; }, timeout);
    }
    // Runs until step n is armed, then (as the scene's tests want it) one frame more.
    ::testing::AssertionResult WaitArmed(int n, double timeout = -1);

    // ---- points in the layer's space -------------------------------------------------------------
    eng::Vec2 At(const eng::Node* n) const;        // a node's position
    eng::Vec2 CentreOf(const eng::Node& n) const;  // the centre of a node's own rectangle
    eng::Vec2 Target() const { return activity_->targetArea()->position(); }
    eng::Vec2 Marker(int i) const { return activity_->rubMarker(i)->position(); }
    eng::Vec2 Tray(int k) const { return tools_(k).tray->position(); }  // where tool k rests
    eng::Sprite* Hand(int k) const { return tools_(k).hand; }

    // ---- the finger --------------------------------------------------------------------------------
    void Down(eng::Vec2 p);
    void Move(eng::Vec2 p);
    void Up(eng::Vec2 p) { gh.upL(p.x, p.y); }
    void Up() { Up(finger); }  // where the finger last was
    void Tap(eng::Vec2 p) { gh.tapL(p.x, p.y); }
    void TapNode(const eng::Node& n);  // down and up on its centre
    // `times` moves at p, every other one a unit to its right, so that each is a real move.
    void MoveTimes(eng::Vec2 p, int times);
    // `times` moves at p itself.
    void MoveStill(eng::Vec2 p, int times);

    // ---- what the layer shows ------------------------------------------------------------------------
    float Bar() const;
    eng::Node* HintNode() const { return activity_->getChildByTag(kHintTag); }
    int Hints() const;                // hint nodes on the layer
    int BurstsAt(eng::Vec2 p) const;  // completion bursts (z 50) at p
    int LoopsPlaying();               // looping sounds playing, the music left out
    bool LoopPlaying(const std::string& file);

    GameHost& gh;
    eng::Vec2 finger;  // where the finger last went down or moved to

  private:
    Arming arming_;
    ActivityScene* activity_ = nullptr;
    std::function<const Tool&(int)> tools_;
};

// A game of its own for a driver that owns one; a base listed before the driver, so that the game
// is made first.
struct OwnGame {
    GameHost ownGame;
};

}  // namespace gametest
