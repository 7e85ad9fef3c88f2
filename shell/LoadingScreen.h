// The first scene after launch and the scene between levels: 5 s of animation, then the scene that
// LEVEL names for the chosen character. Between levels it shows the ad text and asks for an
// interstitial just before it leaves. Touches and the back key do nothing here.
#pragma once

#include <memory>

#include "engine/layer.h"
#include "engine/progress_bar.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

class LoadingScreen : public eng::Layer {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<LoadingScreen> create();
    // The scene class the level order names for the character and level, or null for none.
    // CHARNO 1 is the boy; every other value is the girl.
    static const char* SceneForLevel(int charNo, int level);

    bool init() override;
    bool onTouchBegan(eng::Touch& touch) { return true; }
    void onTouchMoved(eng::Touch& touch) {}
    void onTouchEnded(eng::Touch& touch) {}
    void onKeyReleased(int keyCode) {}
    // Opens the scene LEVEL names through a 0.5 s fade; a level with no scene opens nothing.
    void ReplaceView(float elapsed);

  private:
    eng::Size visibleSize_;
    eng::Sprite* bg_ = nullptr;
    eng::Sprite* text_ = nullptr;
    eng::Sprite* dots_[3] = {};
    eng::Sprite* barBack_ = nullptr;
    eng::ProgressBar* bar_ = nullptr;
    eng::Skeleton* skeleton_ = nullptr;
};
