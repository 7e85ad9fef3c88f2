// Playing a facial on the headless game: open it, wait for steps to be armed, take tools from their
// tray pictures and drag them to their targets in the scene layer's space.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "face/BoyFacial.h"
#include "face/FacePackRecipes.h"
#include "face/FacialScene.h"
#include "face/GirlFacial.h"
#include "shell/GameState.h"
#include "tests/support/game/ActivityDriver.h"

namespace facialtest {

constexpr eng::Vec2 kBowlTarget{383, 380};
constexpr eng::Vec2 kUpperTarget{361, 474};
constexpr eng::Vec2 kFaceTarget{376, 571};

using gametest::PictureOf;

class FacialRun : public gametest::OwnGame, public gametest::ActivityDriver {
  public:
    explicit FacialRun(bool girl) : ActivityDriver(ownGame, {.timeout = 30, .thenAFrame = false}) {
        CHARNO = girl ? 2 : 1;  // as the level screen leaves it
        gh.open(girl ? &GirlFacial::createScene : &BoyFacial::createScene);
        scene = dynamic_cast<FacialScene*>(gh.layer());
        Drive(scene);
    }

    // Puts the finger on the tray picture of step n (the sponge dish, the spoon...).
    void Take(int n) { Down(CentreOf(*scene->trayTool(n))); }

    // Where the finger must be so that the step's tool meets its target.
    eng::Vec2 FingerOnTarget(int n) const {
        using namespace facial;
        switch (n) {
            case kBowl:
            case kTomato:
            case kSugar:
            case kTurmeric:
            case kCurd:
            case kHoney:
            case kCoconutOil:
                return kBowlTarget;
            case kCoffee:
            case kFennu:
            case kRoseWater:
            case kMixer:
                return kUpperTarget;
            case kHairCap:
                return scene->targetArea()->position();
            case kBrush:
                return kFaceTarget + eng::Vec2{25, -100};
            case kShower:
                return kFaceTarget + eng::Vec2{0, -170};
            default:
                return kFaceTarget;
        }
    }

    // Waits for step n, takes its tool and brings it to the target; the finger stays down.
    void Deliver(int n) {
        ASSERT_TRUE(WaitArmed(n)) << "step " << n << " was never armed";
        Take(n);
        ASSERT_EQ(State(n), kStepInHand) << "step " << n;
        Move(FingerOnTarget(n));
    }
    // Rubs on the step's target with small moves until the step is no longer in hand; the count of
    // moves made (capped) is answered.
    int RubUntilDone(int n, int cap = 400) {
        const eng::Vec2 at = FingerOnTarget(n);
        int moves = 0;
        while (State(n) == kStepInHand && moves < cap) {
            Move(at + eng::Vec2{moves % 2 ? 2.0f : -2.0f, 0});
            ++moves;
        }
        return moves;
    }
    // Dries every shown drop by touching each with the towel.
    void WipeDrops() {
        for (int i = 1; i <= 10 && State(34) == kStepInHand; ++i) {
            eng::Node* d = scene->waterDrop(i);
            if (d->isVisible()) Move(CentreOf(*d));
        }
    }

    // Plays steps 3 onward through the picked recipe's chain, up to the closed pop-up.
    void MixRecipe(int recipe) {
        Deliver(3);
        Up();
        for (const auto& entry : facepack::Chain(recipe)) {
            const int rounds = entry.spoonfuls > 0 ? entry.spoonfuls : 1;
            for (int k = 0; k < rounds; ++k) {
                Deliver(entry.step);
                Up();
                ASSERT_EQ(State(entry.step), kStepDone) << "step " << entry.step;
                if (k + 1 < rounds) {
                    ASSERT_TRUE(WaitFor(entry.step, kStepArmed, 5));
                }
            }
        }
    }
    void OpenPopupAndPick(int recipe) {
        ASSERT_TRUE(WaitArmed(1));
        TapNode(*scene->tableBowl());
        ASSERT_TRUE(WaitArmed(2, 5));
        TapNode(*scene->popupBox(recipe));
        ASSERT_EQ(scene->recipe(), recipe);
    }
    void PutCapOn() {
        Deliver(15);
        Up();
    }
    void Treat() {
        Deliver(31);
        RubUntilDone(31);
        Up();
        Deliver(32);
        RubUntilDone(32);
        Up();
        Deliver(33);
        RubUntilDone(33);
        Up();
        Deliver(34);
        WipeDrops();
        Up();
    }

    FacialScene* scene = nullptr;
};

}  // namespace facialtest
