// The dyeing: the brush rubs each colour layer in over its marker until every layer is full; the
// colour then sets under the timer clock and the scene hands over to the colour-wash visit of the
// hair spa.
#include "hair/HairColor.h"
#include "shell/GameState.h"
#include "shell/LevelOrder.h"
#include "shell/SceneRegistry.h"

using namespace eng;

namespace {

constexpr int kRaise = 4;          // opacity per rubbing move over a marker
constexpr int kLastRaise = 244;    // above this the next hit fills the layer
constexpr double kBarShare = 1.6;  // percent per raise, shared among the layers

}  // namespace

void HairColor::TakeDyeBrush(Vec2 p) {
    Tool& brush = tools_[kDyeStep];
    brush.home = colourBowl_->position();
    TakeTool(kDyeStep, brush, p);
    tableBrush_->setVisible(false);
}

// Every marker under the probe whose layer is not yet full takes the dye.
void HairColor::RubDye(Vec2 p) {
    FollowFinger(tools_[kDyeStep], p);
    for (int k = 1; k <= layerCount_; ++k) {
        Sprite* layer = colourLayers_[k];
        if (layer->tag() == kFullTag || !Meets(rubMarker(k), probe_)) continue;
        StartRubSound("CreamRubSnd.mp3");
        if (layer->opacity() <= kLastRaise) {
            layer->setOpacity(layer->opacity() + kRaise);
            SetProgress(float(double(Progress()) + kBarShare / layerCount_));
            continue;
        }
        layer->setOpacity(255);
        layer->setTag(kFullTag);
        if (++coloured_ == layerCount_) {
            DyeDone();
            return;  // the step is complete: no further marker counts in this move
        }
    }
}

void HairColor::DyeDone() {
    SetState(kDyeStep, kStepDone);
    coloured_ = 0;
    Burst(target_->position());
    StopLoop();
    PanelOut();
    GoHome(tools_[kDyeStep], [this] { SetColour(); });
}

// The colour sets under the timer clock; when the clock has gone the scene leaves.
void HairColor::SetColour() {
    tableBrush_->setVisible(true);
    RunTimerClock({}, [this] {
        ResetTimerHands();
        BeginLeaving();
        IsHairWash = true;
        After(0.5, [this] { HandOver(); });
    });
}

// The character's hair spa washes the dye out. LEVEL stays as it is: the spa's Next picks the level
// after the hair colour.
void HairColor::HandOver() {
    const int charNo = look_.who == Who::Boy ? 1 : 2;
    ReplaceScene(FindSceneFactory(SceneOfLevel(charNo, LevelsOf(charNo).hairSpaLevel)), 0.5f);
}

void HairColor::ReleaseDyeBrush() {
    ReleaseTool(kDyeStep, tools_[kDyeStep], false, 0.5, [this] { tableBrush_->setVisible(true); });
}
