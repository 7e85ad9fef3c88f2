// Playing a hair colour on the headless game: open it for a character and hair style, wait for steps
// to be armed, take tools from their tray pictures, bring them to the mixing bowl and rub the dye in,
// all in the scene layer's space.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/sprite.h"
#include "hair/BoyHairColor.h"
#include "hair/GirlHairColor.h"
#include "hair/HairColor.h"
#include "hair/HairColorTools.h"
#include "shell/GameState.h"
#include "shell/SceneRegistry.h"
#include "tests/support/game/ActivityDriver.h"

namespace haircolortest {

using Step = int;
constexpr Step kTableBowl = HairColor::kTableBowlStep;
constexpr Step kColour = HairColor::kColourStep;
constexpr Step kBowl = HairColor::kBowlStep;
constexpr Step kFirstPowder = HairColor::kFirstPowder;
constexpr Step kSecondPowder = HairColor::kSecondPowder;
constexpr Step kFirstTube = HairColor::kFirstTube;
constexpr Step kSecondTube = HairColor::kSecondTube;
constexpr Step kBottle = HairColor::kBottle;
constexpr Step kMixer = HairColor::kMixer;
constexpr Step kDye = HairColor::kDyeStep;

constexpr eng::Vec2 kBowlTarget{383, 380};
constexpr eng::Vec2 kDyeTarget{385, 735};
constexpr eng::Vec2 kBrushTip{-60, 100};  // the probe from the finger while the brush is in hand

inline bool Stopped(gametest::GameHost& game, int id) {
    return game.audio().state(id) == eng::RecordingAudio::State::Stopped;
}

using gametest::PictureOf;

// Stands in for a hair spa that is not registered in this build, so the hand-over has somewhere to go.
inline void EnsureHairSpa(const std::string& name) {
    if (FindSceneFactory(name)) return;
    RegisterSceneFactory(name, [name] {
        auto scene = eng::Scene::create();
        scene->setName(name);
        scene->addChild(std::make_unique<eng::Layer>());
        return scene;
    });
}

// The game a run owns; none when the run plays in a game already running.
struct MaybeOwnGame {
    std::unique_ptr<gametest::GameHost> ownGame;
};

class HairColorRun : private MaybeOwnGame, public gametest::ActivityDriver {
  public:
    static constexpr gametest::Arming kArming{.timeout = 30, .thenAFrame = false};
    // Opens the scene as the run leaves it: CHARNO, LEVEL and the earlier activities' choices set.
    explicit HairColorRun(bool girl, int hairStyle = 1, int beardStyle = 0)
        : MaybeOwnGame{std::make_unique<gametest::GameHost>()},
          ActivityDriver(*ownGame, kArming),
          girl_(girl) {
        EnsureHairSpa(girl ? "GirlHairSpa" : "BoyHairSpa");
        CHARNO = girl ? 2 : 1;
        HairStyleNo = hairStyle;
        BeardStyleNo = beardStyle;
        gh.open(girl ? &GirlHairColor::createScene : &BoyHairColor::createScene);
        LEVEL = girl ? 5 : 6;
        scene = dynamic_cast<HairColor*>(gh.layer());
        Drive(scene);
    }
    // The hair colour that already runs in a game (opened by the loading screen).
    explicit HairColorRun(gametest::GameHost& running)
        : ActivityDriver(running, kArming),
          scene(dynamic_cast<HairColor*>(running.layer())),
          girl_(CHARNO == 2) {
        Drive(scene);
    }

    bool girl() const { return girl_; }
    const char* spaName() const { return girl_ ? "GirlHairSpa" : "BoyHairSpa"; }
    // Puts the finger on the tray picture of step n (the colour bowl for the brush).
    void Take(int n) { Down(CentreOf(*scene->trayTool(n))); }

    // Where the finger must be for the step's tool to meet its target.
    eng::Vec2 FingerOnTarget(int n) const {
        if (n == kBowl) return kBowlTarget;
        const haircolor::MixingTool* row = haircolor::FindMixingTool(n);
        return row->target - row->probeOffset;
    }
    // Waits for step n, takes its tool and brings it to the target; the finger stays down.
    void Deliver(int n) {
        ASSERT_TRUE(WaitArmed(n)) << "step " << n << " was never armed";
        Take(n);
        ASSERT_EQ(State(n), kStepInHand) << "step " << n;
        Move(FingerOnTarget(n));
        ASSERT_EQ(State(n), kStepDone) << "step " << n;
    }

    void OpenPopup() {
        ASSERT_TRUE(WaitArmed(kTableBowl));
        TapNode(*scene->tableBowl());
        ASSERT_TRUE(WaitArmed(kColour, 5));
    }
    void PickColour(int colour) {
        OpenPopup();
        TapNode(*scene->popupBox(colour));
        ASSERT_EQ(HairColorNo, colour);
    }
    // Steps 2 to 8, each tool let go at the bowl.
    void Mix() {
        for (int n = kBowl; n <= kMixer; ++n) {
            Deliver(n);
            Up();
        }
    }

    // The finger where the brush's tip lies on rub marker k.
    eng::Vec2 FingerOnMarker(int k) const { return scene->rubMarker(k)->position() - kBrushTip; }
    // Rubs over marker k with small moves until its layer is full or the step ends; the moves made.
    int RubLayer(int k, int cap = 200) {
        const eng::Vec2 at = FingerOnMarker(k);
        int moves = 0;
        while (scene->colourLayer(k)->tag() != 1 && State(kDye) == kStepInHand && moves < cap) {
            Move(at + eng::Vec2{moves % 2 ? 1.0f : -1.0f, 0});
            ++moves;
        }
        return moves;
    }
    void Dye() {
        ASSERT_TRUE(WaitArmed(kDye));
        Take(kDye);
        for (int k = 1; k <= scene->colourLayerCount(); ++k) RubLayer(k);
        Up();
        ASSERT_EQ(State(kDye), kStepDone);
    }

    HairColor* scene = nullptr;

  private:
    bool girl_;
};

}  // namespace haircolortest
