/*
 * Lays out a choice frame that stays at scale 0 until opened, then answers picks with timed
 * actions. Make comes first, since Open, Pick and Close act on the sprites it stores. BoxAt gives
 * the 1-based number that Pick takes, and Pick leads on to Close unless the style keeps the frame
 * open.
 */
#include "frame/ChoicePopup.h"

#include <utility>

#include "engine/action.h"
#include "frame/ActivityScene.h"

using namespace eng;

namespace popup {

std::vector<Vec2> StyleGrid(int styles) {
    std::vector<Vec2> boxes{{123, 560}, {256, 560}, {390, 560}, {523, 560}, {123, 380},
                            {256, 380}, {390, 380}, {523, 380}, {183, 200}};
    // The middle box goes in before the right one to keep the numbers running left to right, so
    // (463, 200) is box 10 of 10 but box 11 of 11.
    if (styles > 10) boxes.push_back({323, 200});
    boxes.push_back({463, 200});
    return boxes;
}

}  // namespace popup

void ChoicePopup::Make(const std::vector<Vec2>& boxPoints, float boxScale, const std::string& frameFile,
                       const std::string& boxFile) {
    frame_ = scene_.Pic(&scene_, frameFile, {384, 512}, 10, 0);
    boxes_.clear();
    for (Vec2 p : boxPoints) boxes_.push_back(scene_.Pic(frame_, boxFile, p, 0, boxScale));
}

Sprite* ChoicePopup::box(int i) const {
    return i >= 1 && i <= int(boxes_.size()) ? boxes_[i - 1] : nullptr;
}

void ChoicePopup::Open(int step, const PopupStyle& style) {
    ActivityScene& s = scene_;
    s.dim_->runAction(FadeIn(style.backdropFade));
    // With the default style the step is armed 0.3 + 0.5 + 0.2 = 1.0 s after opening.
    frame_->runAction(Sequence({Delay(style.openWait), Call([&s] { s.Play("ZoomIn.mp3"); }),
                                EaseBackOut(ScaleTo(0.5, style.openScale)), Delay(style.armDelay),
                                Call([&s, step] { s.Arm(step); })}));
}

int ChoicePopup::BoxAt(Vec2 p) const {
    if (!frame_) return 0;
    // Box bounds are in the frame's space, so the layer point is taken there by way of world
    // space.
    const Vec2 q = frame_->convertToNodeSpace(scene_.convertToWorldSpace(p));
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->boundingBox().contains(q)) return int(i) + 1;  // the first hit wins
    return 0;
}

void ChoicePopup::Pick(int step, int box, const PopupStyle& style, std::function<void()> closed) {
    Sprite* b = this->box(box);
    if (!b) return;
    if (style.tapSound) scene_.Play("TapButton.mp3");
    scene_.SetState(step, kStepDone);
    if (style.burstInFrame)
        scene_.Burst(b->position(), frame_);
    else
        scene_.Burst(scene_.ScenePoint(b));
    scene_.ClearHint();
    b->runAction(Sequence({ScaleTo(0.1, style.pulseScale), ScaleTo(style.pulseBack, style.pulseRest)}));
    // `closed` is dropped here; a scene using such a style passes its callback to Close.
    if (style.stayOpen) return;
    scene_.After(style.closeAfter, [this, closed = std::move(closed)] { Close(closed); });
}

void ChoicePopup::Close(std::function<void()> closed) {
    ActivityScene& s = scene_;
    // The backdrop's 0.3 + 0.2 s ends together with the frame's 0.5 s shrink.
    s.dim_->runAction(Sequence({Delay(0.3), FadeOut(0.2)}));
    frame_->runAction(Sequence({Call([&s] { s.Play("ZoomOut.mp3"); }), EaseBackIn(ScaleTo(0.5, 0)),
                                Call([closed = std::move(closed)] {
                                    if (closed) closed();
                                })}));
}
