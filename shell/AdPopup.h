// The pop-up pushed over an activity by its Level button or back key: Yes leaves for the level
// screen, No goes back. While it is up the sounds are paused and a rectangular banner replaces the
// banner.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/sprite.h"

class AdPopup : public eng::Layer {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<AdPopup> create();

    bool init() override;
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch) {}
    void onTouchEnded(eng::Touch& touch) {}
    void onKeyReleased(int keyCode);

  private:
    void Close();
    eng::Size visibleSize_;
    eng::Sprite* bg_ = nullptr;  // its opacity also locks Yes and No
    eng::Sprite* text_ = nullptr;
    eng::Sprite* more_ = nullptr;
    eng::Sprite* yes_ = nullptr;
    eng::Sprite* no_ = nullptr;
    bool done_ = false;
};
