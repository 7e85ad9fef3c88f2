// The title scene: play leads to the level screen, the sound switch turns every sound on or off, and
// the back key ends the application.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

class MainScreen : public eng::Layer {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<MainScreen> create();

    bool init() override;
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch) {}
    void onTouchEnded(eng::Touch& touch) {}
    void onKeyReleased(int keyCode);

  private:
    void SwitchSound();
    eng::Size visibleSize_;
    eng::Sprite* bg_ = nullptr;
    eng::Sprite* dim_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* play_ = nullptr;
    eng::Sprite* sound_ = nullptr;
    eng::Sprite* more_ = nullptr;
    eng::Sprite* capBack_ = nullptr;
    eng::Sprite* capFront_ = nullptr;
    eng::Skeleton* skeleton_ = nullptr;
    bool busy_ = false;
};
