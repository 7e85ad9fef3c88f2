/*
 * Makes the sprites and actions for mixing something in a bowl inside a pop-up frame. The free
 * functions return actions that do nothing until the caller runs them on a node. MixingBowl keeps
 * the bowl itself: Make creates it parked, AddLayer puts contents between its back and front
 * pictures, and Drop brings it in where the hand bowl was.
 */
#include "frame/MixingBowl.h"

#include <utility>

#include "engine/stage.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"

namespace mixing {

namespace {

constexpr double kSlideSeconds = 0.5;

// The action keeps only the pointer, so the name must outlive it; the callers here pass string
// literals.
eng::ActionPtr PlaySound(const char* file) {
    return eng::Call([file] { eng::audio().play(file, false, MUSIC); });
}

eng::ActionPtr Slide(float dx, bool withSound, double wait, const char* sound, bool comingIn) {
    eng::ActionPtr move = eng::MoveBy(kSlideSeconds, {dx, 0});
    move = comingIn ? eng::EaseBackOut(std::move(move)) : eng::EaseBackIn(std::move(move));
    std::vector<eng::ActionPtr> parts;
    // The wait comes before the sound, so the sound starts with the movement.
    if (wait > 0) parts.push_back(eng::Delay(wait));
    if (withSound) parts.push_back(PlaySound(sound));
    parts.push_back(std::move(move));
    return eng::Sequence(std::move(parts));
}

}  // namespace

eng::Sprite* MakeSideTray(eng::Node* parent) {
    return Gen.GetSprite(parent, 1, "Cmn_SideTray.png", kSideTrayRest, kSideTrayZ);
}

eng::Sprite* MakeHandBowl(eng::Node* parent) {
    return Gen.GetSprite(parent, 0.5f, "Facial_FPBwlNS.png", kParked, kSideTrayZ);
}

// Moves left by `amount` and SlideOut moves right, so equal amounts bring the node back to its
// start.
eng::ActionPtr SlideIn(float amount, bool withSound, double wait) {
    return Slide(-amount, withSound, wait, "entry_sfx.mp3", true);
}

eng::ActionPtr SlideOut(float amount, bool withSound, double wait) {
    return Slide(amount, withSound, wait, "exit_sfx.mp3", false);
}

eng::ActionPtr Stirring() {
    // Each stroke adds up to zero (-50 + 100 - 50) and takes 1.2 s, so five last 6 s without
    // drift.
    auto stroke =
        eng::Sequence({eng::MoveBy(0.3, {-50, 0}), eng::MoveBy(0.6, {100, 0}), eng::MoveBy(0.3, {-50, 0})});
    return eng::Repeat(std::move(stroke), 5);
}

eng::ActionPtr SpoonfulDrop(eng::Vec2 spoonCentre) {
    // Hiding comes before the return to `spoonCentre`, so the jump back is not seen; the spoon
    // stays hidden until the caller shows it.
    return eng::Sequence({eng::Delay(0.5), PlaySound("drop_in_bowl.mp3"), eng::JumpBy(0.5, {20, -100}, 25, 1),
                          eng::Hide(), eng::Place(spoonCentre)});
}

void MixingBowl::Make(eng::Node* frame) {
    bowl_ = Gen.GetSprite(frame, 0.5f, "Facial_FPBwlNS.png", kParked, kSideTrayZ);
    // At z 1 the front picture covers the layers, which are added at z 0.
    front_ = Gen.GetSprite(bowl_, 1, "Facial_FPBwlFrnt.png", Gen.GetCenter(bowl_), 1);
}

eng::Vec2 MixingBowl::centre() const {
    return Gen.GetCenter(bowl_);
}

eng::Sprite* MixingBowl::AddLayer(const std::string& file, LayerStart start) {
    eng::Sprite* layer = Gen.GetSprite(bowl_, 1, file, centre(), 0);
    if (start == LayerStart::Hidden) {
        layer->setVisible(false);
    } else {
        // This layer stays visible at zero opacity, so raising the opacity reveals it, while a
        // Hidden one needs setVisible(true).
        layer->setOpacity(0);
    }
    return layer;
}

void MixingBowl::Drop(eng::Node* handBowl, std::function<void()> landed) {
    bowl_->setTexture("Facial_FPBwl.png");
    // The hand bowl's scene numbers are reused as they are in the frame's space.
    bowl_->setPosition(handBowl->position());
    // Parked only after its position has been copied, so the bowl takes over from the same spot.
    handBowl->setPosition(kParked);
    bowl_->runAction(eng::Sequence(
        {eng::Spawn({eng::MoveTo(kBowlSettleSeconds, kBowlRest), eng::ScaleTo(kBowlSettleSeconds, 1)}),
         eng::Call(std::move(landed))}));
}

}  // namespace mixing
