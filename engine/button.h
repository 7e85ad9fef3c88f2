// A button from a picture, with an optional disabled picture ("" means the normal one) and an optional
// press zoom. Began fires on touch-down, moved while it moves, ended only when the touch ends on the
// button and no scroll took it over, cancelled otherwise.
#pragma once

#include <memory>
#include <string>

#include "engine/sprite.h"
#include "engine/widget.h"

namespace eng {

class Button : public Widget {
  public:
    static std::unique_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                          const std::string& disabled = "");
    void setPressZoom(bool on) { pressZoom_ = on; }
    bool isPressed() const { return pressed_state_; }  // held down and the finger is on it
    const std::string& normalPicture() const { return normal_; }
    void draw(Renderer& renderer, const Affine& world) override;
    void cancelTouch() override;

  protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    Affine drawingTransform() const override;

  private:
    const Texture* shownTexture() const;
    std::string normal_, pressed_, disabled_;
    std::shared_ptr<Texture> normalTex_, pressedTex_, disabledTex_;
    bool pressZoom_ = true;
    bool pressed_state_ = false;
};

}  // namespace eng
