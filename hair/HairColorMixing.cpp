// Mixing the dye inside the colour pop-up: the empty bowl is dropped in, then each tool that the side
// tray brings is dragged onto the bowl and plays its own animation; the mixer closes the pop-up and
// leaves a bowl of the colour on the table.
#include <string>
#include <utility>
#include <vector>

#include "engine/strf.h"
#include "hair/HairColor.h"
#include "hair/HairColorTools.h"
#include "shell/GameState.h"

using namespace eng;
using namespace haircolor;

namespace {

constexpr float kTravel = mixing::kSideTrayTravel;
constexpr Vec2 kPowderPourSpot{442, 616};
constexpr Vec2 kBottlePourSpot{470, 497};
constexpr Vec2 kBottleEmitter{20, 275};
constexpr Vec2 kStirSpot{355, 550};
constexpr Vec2 kMixerFlightEnd{617, -12};  // a little off its slot on the side tray
constexpr Vec2 kColourBowlOnTable{384, 230};

// The tubes: where the squeeze starts, where the tool moves on to while the paste runs, and its
// pictures while squeezing (none: unchanged) and after.
struct TubeSqueezing {
    Vec2 start, end;
    const char* squeezing;
    const char* after;
};
const TubeSqueezing kFirstTubeSqueeze{{467, 492}, {562, 500}, nullptr, "HColor_Utool5.png"};
const TubeSqueezing kSecondTubeSqueeze{{464, 407}, {574, 424}, "HColor_Utool6_1.png", "HColor_Utool6.png"};

}  // namespace

// ---- taking and moving ----------------------------------------------------------------------------------

void HairColor::MoveMixingTool(int n, Vec2 p) {
    Tool& t = tools_[n];
    FollowFinger(t, p);
    const MixingTool* row = FindMixingTool(n);
    // The tubes count by their own picture, every other tool by the probe.
    const bool hit = row && row->ownBox ? Meets(t.hand, target_) : Meets(probe_, target_);
    if (!hit) return;
    if (n == kBowlStep) {
        DropBowl();
    } else {
        RunFixedAnimation(n);
    }
}

void HairColor::ReleaseMixingTool(int n) {
    ReleaseTool(n, tools_[n], false);
}

// ---- the bowl -----------------------------------------------------------------------------------------

void HairColor::DropBowl() {
    SetState(kBowlStep, kStepDone);
    bowl_.Drop(tools_[kBowlStep].hand, [this] { BowlLanded(); });
}

// The side tray goes out and comes back with the first powder on it.
void HairColor::BowlLanded() {
    Burst(target_->position());
    sideTray_->runAction(
        Sequence({mixing::SlideOut(kTravel, true), Delay(0.2), mixing::SlideIn(kTravel, true)}));
    tools_[kFirstPowder].tray->runAction(mixing::SlideIn(kTravel, true, 0.7));
    After(1.3, [this] { ShowIndication(kFirstPowder); });
}

// ---- the mixing tools' fixed animations ------------------------------------------------------------------

void HairColor::RunFixedAnimation(int n) {
    SetState(n, kStepDone);
    Tool& t = tools_[n];
    ActionPtr animation;
    if (n == kFirstPowder || n == kSecondPowder) {
        animation = PowderPour(n);
    } else if (n == kFirstTube || n == kSecondTube) {
        animation = TubeSqueeze(n);
    } else if (n == kBottle) {
        animation = BottlePour();
    } else {
        animation = MixerStir();
        t.home = kMixerFlightEnd;
    }
    t.hand->runAction(Sequence({std::move(animation), Call([this, n] {
                                    GoHome(tools_[n], [this, n] {
                                        if (n == kMixer) {
                                            CloseColourPopup();
                                        } else {
                                            TrayChange(n);
                                        }
                                    });
                                })}));
}

ActionPtr HairColor::PowderPour(int n) {
    return Sequence({
        Spawn({MoveTo(0.5, kPowderPourSpot), RotateTo(0.5, -115)}),
        Call([this, n] {
            StartLoop("PowderPour.mp3");
            powderFx_[n]->setVisible(true);
            powderFx_[n]->resetSystem();
            bowlLayers_[n]->runAction(FadeIn(1.99));
        }),
        Delay(2),
        Call([this, n] {
            powderFx_[n]->setVisible(false);
            powderFx_[n]->stopSystem();
            StopLoop();
            Burst(target_->position());
        }),
        RotateTo(0.2, 0),
    });
}

ActionPtr HairColor::TubeSqueeze(int n) {
    const TubeSqueezing& tube = n == kFirstTube ? kFirstTubeSqueeze : kSecondTubeSqueeze;
    Sprite* hand = tools_[n].hand;
    return Sequence({
        MoveTo(0.5, tube.start),
        Call([this, n, hand, tube] {
            Play("TubeSfx.mp3");
            if (tube.squeezing) hand->setTexture(tube.squeezing);
            bowlLayers_[n]->runAction(FadeIn(1.5));
        }),
        MoveTo(1.5, tube.end),
        Call([this, hand, tube] {
            hand->setTexture(tube.after);
            Burst(target_->position());
        }),
    });
}

ActionPtr HairColor::BottlePour() {
    Sprite* hand = tools_[kBottle].hand;
    return Sequence({
        Spawn({MoveTo(0.5, kBottlePourSpot), RotateTo(0.5, -95)}),
        Call([this, hand] {
            cap_->setTexture("HColor_Utool7On.png");
            auto fx = ParticleEffect::create(strf("ColorLiqPour%d.plist", HairColorNo));
            fx->setPosition(kBottleEmitter);
            fx->setRotation(95);
            liquid_ = hand->addChild(std::move(fx));
            Play("LiqPour.mp3");
            bowlLayers_[kBottle]->runAction(ScaleTo(1, 1));
        }),
        Delay(1),
        Call([this] {
            cap_->setTexture("HColor_Utool7Off.png");
            liquid_->stopSystem();
            Burst(target_->position());
        }),
        RotateTo(0.5, 0),
    });
}

ActionPtr HairColor::MixerStir() {
    Sprite* hand = tools_[kMixer].hand;
    return Sequence({
        MoveTo(0.5, kStirSpot),
        Call([this, hand] {
            hand->setTexture("Facial_UMixer1.png");
            StartLoop("MixingSfx.mp3");
            StartMixedColour();
        }),
        mixing::Stirring(),
        Call([this, hand] {
            hand->setTexture("Facial_UMixer.png");
            StopLoop();
        }),
        Delay(0.5),
        Call([this] { Burst(target_->position()); }),
    });
}

// The mixed colour fades in, turns through its frames eight times and settles on its last picture.
void HairColor::StartMixedColour() {
    Sprite* mixed = bowlLayers_[kMixer];
    const int colour = HairColorNo;
    mixed->setTexture(strf("HColor_Mixer%d_1.png", colour));
    std::vector<std::string> frames;
    for (int f = 2; f <= 4; ++f) frames.push_back(strf("HColor_Mixer%d_%d.png", colour, f));
    mixed->runAction(Sequence({FadeIn(1), Animate(std::move(frames), 0.15, 8), Call([mixed, colour] {
                                   mixed->setTexture(strf("HColor_Mixer%d_5.png", colour));
                               })}));
}

// ---- between tools ----------------------------------------------------------------------------------

// After the hand tool of a mixing step before the mixer is parked: the tray takes the tool out and brings the
// next one.
void HairColor::TrayChange(int n) {
    Sprite* tool = tools_[n].tray;
    Sprite* next = tools_[n + 1].tray;
    tool->runAction(mixing::SlideOut(kTravel, true, 0.5));
    sideTray_->runAction(
        Sequence({mixing::SlideOut(kTravel, false, 0.5), Delay(0.5), mixing::SlideIn(kTravel, false)}));
    next->runAction(mixing::SlideIn(kTravel, true, 1.5));
    After(2.1, [this, n] { ShowIndication(n + 1); });
}

// After the mixer is parked: the tray goes out, the pop-up closes on a bowl of the colour on the table.
void HairColor::CloseColourPopup() {
    tools_[kMixer].tray->runAction(mixing::SlideOut(kTravel, true, 0.5));
    sideTray_->runAction(mixing::SlideOut(kTravel, false, 0.5));
    After(1.5, [this] {
        colourBowl_->setPosition(kColourBowlOnTable);
        Park(tableBowl_);
        Play("ZoomOut.mp3");
        choice_.frame()->runAction(EaseBackIn(ScaleTo(0.5, 0)));
        dim_->runAction(Sequence({Delay(0.5), FadeOut(0.2)}));
    });
    After(2.0, [this] {
        colourBowl_->setPosition(kColourBowlOnTable);
        Park(tableBowl_);
        panel_->runAction(Sequence({Delay(0.5), Call([this] { PanelIn(); })}));
    });
    After(3.1, [this] { ShowIndication(kDyeStep); });
}
