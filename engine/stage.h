// The engine instance: the scene stack, the frame loop, the design resolution and the services
// (audio, random, pictures). One frame, in this order: the input queued for it, actions, schedules,
// simulations, the pending scene change, destruction of released nodes; drawing is separate.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/texture.h"

namespace eng {

class Stage {
  public:
    Stage(Platform& platform, Audio& audio);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The live instance; there is at most one at a time.
    static Stage& get();
    static bool exists();

    // ---- scene stack ----------------------------------------------------------------------------
    // A request made by a touch or key handler, or by an action's callback or a schedule, takes effect
    // as that handler returns, at its time: the incoming scene runs the rest of that frame. Any other
    // (a host's) at the end of the coming frame. Of requests in one handler, the last one wins.
    void runWithScene(ScenePtr scene);                         // the first scene, no transition
    void replaceScene(ScenePtr scene, float fadeSeconds);      // black fade: out, then in
    void replaceAllScenes(ScenePtr scene, float fadeSeconds);  // also releases every covered scene
    void pushScene(ScenePtr scene);  // covers (pauses) the running scene; a held touch is ended first
    void popScene();
    void end();                   // the loop stops after this frame
    Scene* runningScene() const;  // the top of the stack (the incoming scene during a fade)
    std::size_t stackDepth() const;
    bool inTransition() const;
    double transitionProgress() const;  // 0..1 while a fade runs
    bool endRequested() const;
    // Is this scene the one running and not leaving (no fade away from it started, not covered)?
    bool isActive(const Scene* scene) const;
    // Is this scene on the stack: running, or covered by a pushed scene (not one leaving in a fade)?
    bool onStack(const Scene* scene) const;

    // ---- time ---------------------------------------------------------------------------------
    // Advances one frame of dt seconds (0 while the loop is stopped; the first frame after a restart
    // is dt 0).
    void frame(double dt);
    // Simulated seconds since the stage began; inside a callback, that callback's exact due time.
    double time() const;
    std::uint64_t frameCount() const;
    void stopLoop();
    void startLoop();
    bool loopRunning() const;

    // ---- input (delivered at once to the running scene, unless a fade runs or it is covered) ----
    void touchDown(Vec2 design);
    void touchMove(Vec2 design);
    void touchUp(Vec2 design);
    void touchCancel(Vec2 design);
    void keyReleased(int keyCode);
    bool touchHeld() const;

    // ---- view ---------------------------------------------------------------------------------
    bool hasRenderView() const;
    void createRenderView(const std::string& name);
    const std::string& renderViewName() const;
    Size screenSize() const;                // pixels
    void setDesignResolution(Size design);  // stretch to fill: each axis scaled on its own
    bool hasDesignResolution() const;
    Size visibleSize() const;  // the design size once set, else the screen size
    int platformCode() const;
    Platform& platform();

    // ---- services -----------------------------------------------------------------------------
    Audio& audio();
    Random& random();
    TextureCache& textures();
    void purgeCachedData();
    int purgeCount() const;

    // ---- drawing ------------------------------------------------------------------------------
    // Draws the running scene (and the fade overlay) in design space.
    void draw(Renderer& renderer);

    // ---- hooks for hosts and tests ------------------------------------------------------------
    std::function<void(Scene* scene)> onSceneChanged;  // a push, a pop, the start of a replace's fade
    std::function<void(double time)> afterEvent;       // after each callback, schedule and input event

    // Engine bookkeeping (used by nodes and actions).
    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    void endTouch(Vec2 design, bool cancelled);
    std::unique_ptr<Impl> impl_;
};

// Shorthands for the live stage's services.
inline Random& random() {
    return Stage::get().random();
}
inline Audio& audio() {
    return Stage::get().audio();
}

}  // namespace eng
