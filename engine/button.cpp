/*
 * Shows one of up to three pictures and turns a touch into Began, Moved, Ended or Cancelled
 * events. touchActive_ says that a touch is being followed, while pressed_state_ says that the
 * finger is on the button now. The second one selects the pressed picture and the zoom, so both
 * can change several times during one touch.
 */
#include "engine/button.h"

#include "engine/renderer.h"
#include "engine/stage.h"

namespace eng {

namespace {

constexpr float kPressZoom = 1.1f;

std::shared_ptr<Texture> picture(const std::string& name) {
    // Without a stage there are no textures; the button is still created, but it gets no size from
    // a picture and draws nothing.
    if (name.empty() || !Stage::exists()) return nullptr;
    return Stage::get().textures().get(name);
}

}  // namespace

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto button = std::make_unique<Button>();
    button->normal_ = normal;
    button->pressed_ = pressed;
    button->disabled_ = disabled;
    button->normalTex_ = picture(normal);
    button->pressedTex_ = picture(pressed);
    button->disabledTex_ = picture(disabled);
    if (button->normalTex_) button->setContentSize(button->normalTex_->size());
    button->setAnchorPoint({0.5f, 0.5f});
    button->setTouchEnabled(true);
    return button;
}

const Texture* Button::shownTexture() const {
    // A missing disabled or pressed picture falls through to the normal one.
    if (!isEnabled() && disabledTex_) return disabledTex_.get();
    if (isEnabled() && pressed_state_ && pressedTex_) return pressedTex_.get();
    return normalTex_.get();
}

void Button::draw(Renderer& renderer, const Affine& world) {
    const Texture* texture = shownTexture();
    if (texture == nullptr) return;
    const Size s = contentSize();
    const Color3B tint = color();
    drawPicture(renderer, *texture, world, Rect(0, 0, s.width, s.height), Rect(0, 0, 1, 1),
                Color4B{tint.r, tint.g, tint.b, static_cast<unsigned char>(opacity())});
}

Affine Button::drawingTransform() const {
    if (!pressZoom_ || !pressed_state_) return Affine::identity();
    const Size s = contentSize();
    const float cx = s.width / 2, cy = s.height / 2;
    // Read right to left, this zooms about the centre: at width 100 the left edge goes from 0 to
    // -50, -55 and then -5, and the right edge ends at 105.
    return Affine::translate(cx, cy) * Affine::scale(kPressZoom, kPressZoom) * Affine::translate(-cx, -cy);
}

bool Button::onTouchBegan(Touch&) {
    touchActive_ = true;
    pressed_state_ = true;
    emit(TouchEventType::Began);
    return true;
}

void Button::onTouchMoved(Touch& touch) {
    if (!touchActive_) return;
    pressed_state_ = insideBoxAndClips(touch.location);
    emit(TouchEventType::Moved);
}

void Button::onTouchEnded(Touch& touch) {
    if (!touchActive_) return;
    touchActive_ = false;
    // Both flags are cleared before the event goes out, so a handler already finds the button
    // released.
    pressed_state_ = false;
    emit(insideBoxAndClips(touch.location) ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::cancelTouch() {
    pressed_state_ = false;
    Widget::cancelTouch();
}

}  // namespace eng
