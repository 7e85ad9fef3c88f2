// The application object: start-up, background and foreground, and the set-up steps every scene
// shares (listeners, the squeeze that leaves room for the banner, the banner fit).
#pragma once

#include <functional>

#include "engine/application.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/layer.h"

class AppShell : public eng::Application {
  public:
    AppShell();
    ~AppShell() override;  // ends the audio engine

    void onContextAttributes() override;
    bool onStartUp() override;
    void onBackground() override;
    void onForeground() override;

    // The banner fit: a squeezed portrait layer (y scale 0.8) is anchored at its bottom centre, set at
    // y 100 and lowered by the banner's share of the screen height once a banner height is known.
    static void GetBannerHeight(eng::Layer* layer);

    // The handlers a scene binds to its touch and key listeners.
    struct SceneHandlers {
        std::function<bool(eng::Touch&)> touchBegan;
        std::function<void(eng::Touch&)> touchMoved;
        std::function<void(eng::Touch&)> touchEnded;
        std::function<void(int keyCode)> keyReleased;
    };
    // A scene's own touch-began, touch-moved, touch-ended and back-key handlers, bound to it.
    template <class Scene>
    static SceneHandlers HandlersOf(Scene* scene) {
        SceneHandlers h;
        h.touchBegan = [scene](eng::Touch& t) { return scene->onTouchBegan(t); };
        h.touchMoved = [scene](eng::Touch& t) { scene->onTouchMoved(t); };
        h.touchEnded = [scene](eng::Touch& t) { scene->onTouchEnded(t); };
        h.keyReleased = [scene](int code) { scene->onKeyReleased(code); };
        return h;
    }
    // The common scene set-up, run first by every scene's set-up handler: the engine's layer set-up,
    // the key listener, the visible size (stored into visibleSize), the swallowing touch listener, the
    // squeeze, and (unless bannerFit is false) the banner fit now and every second. False when the
    // engine's layer set-up fails.
    static bool SetUpScene(eng::Layer* layer, eng::Size& visibleSize, SceneHandlers handlers,
                           bool bannerFit = true);

    // The design resolution by orientation; none on a square screen.
    static constexpr eng::Size kPortraitDesign{768, 1024};
    static constexpr eng::Size kLandscapeDesign{1024, 768};

    // Hosts only: the level the first loading screen opens (a host's start option); the game always
    // starts at 0, the main screen, even when the library is started again in the same process.
    void SetFirstLevel(int level) { firstLevel_ = level; }

  private:
    int firstLevel_ = 0;
};
