#include "engine/sdl/window_loop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/layer.h"
#include "engine/sdl/picture_ahead.h"
#include "engine/sdl/window_mapping.h"

namespace eng {

namespace {

// The longest frame we simulate at once (after a stall the game does not leap ahead).
constexpr double kMaxFrame = 0.25;
// Pictures made in a frame's idle time stop this long before the next frame is due.
constexpr double kIdleMargin = 0.002;

struct LoopState {
    bool quit = false;
    bool touching = false;
    bool minimised = false;
};

Vec2 designPoint(Stage& stage, SdlWindowPlatform& platform, int x, int y) {
    return windowToDesign({float(x), float(y)}, platform.windowSize(), stage.visibleSize());
}

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

void handle(const SDL_Event& e, Stage& stage, Application& app, SdlWindowPlatform& platform, LoopState& s) {
    switch (e.type) {
        case SDL_QUIT:
            s.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !s.touching) {
                s.touching = true;
                stage.touchDown(designPoint(stage, platform, e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (s.touching) stage.touchMove(designPoint(stage, platform, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && s.touching) {
                s.touching = false;
                stage.touchUp(designPoint(stage, platform, e.button.x, e.button.y));
            }
            break;
        case SDL_KEYUP:
            if (isBackKey(e.key.keysym.sym)) stage.keyReleased(kKeyBack);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !s.minimised) {
                s.minimised = true;
                app.onBackground();
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                       s.minimised) {
                s.minimised = false;
                app.onForeground();
            }
            break;
        default:
            break;
    }
}

// Seconds on the performance counter.
class Clock {
  public:
    double now() const { return double(SDL_GetPerformanceCounter() - start_) * tick_; }

  private:
    Uint64 start_ = SDL_GetPerformanceCounter();
    double tick_ = 1.0 / double(SDL_GetPerformanceFrequency());
};

void present(Stage& stage, SdlRenderer& r) {
    stage.draw(r);  // the stage begins and ends the frame
    SDL_RenderPresent(r.target());
}

// How long a frame spends making pictures: its idle time, at least the minimum slice. While a fade
// still shows the scene before, the new scene's pictures must be made by the fade's middle, so the
// work left (the pixels left, at the time a pixel has taken so far) is spread over the frames left
// until then.
class PicturePacer {
  public:
    double slice(const Stage& stage, double idle, double minSlice) {
        double s = std::max(idle, minSlice);
        if (!stage.inTransition()) {
            lastProgress_ = -1;
            return s;
        }
        const double p = stage.transitionProgress();
        const double step = lastProgress_ >= 0 && p > lastProgress_ ? p - lastProgress_ : 0;
        lastProgress_ = p;
        if (p < 0.5 && step > 0 && waitingPixels_ > 0) {
            const double framesLeft = std::max(1.0, std::floor((0.5 - p) / step));
            s = std::max(s, waitingPixels_ * secondsPerPixel_ / framesLeft);
        }
        return s;
    }
    void made(const PicturesAhead& r, double seconds) {
        waitingPixels_ = r.waitingPixels;
        if (r.madePixels > 0) secondsPerPixel_ = 0.7 * secondsPerPixel_ + 0.3 * seconds / r.madePixels;
    }

  private:
    double secondsPerPixel_ = 20e-9;
    double waitingPixels_ = 0;
    double lastProgress_ = -1;
};

std::string runningName(const Stage& stage) {
    const Scene* s = stage.runningScene();
    return s ? s->name() : "";
}

}  // namespace

void runWindowLoop(Stage& stage, Application& app, SdlWindowPlatform& platform, const WindowLoopOptions& o) {
    using Pictures = WindowLoopOptions::Pictures;
    const double period = 1.0 / std::max(1.0, o.fps);
    LoopState s;
    Clock clock;
    PicturePacer pacer;
    // The first scene's pictures are made before its first frame, whatever they cost.
    if (o.pictures != Pictures::OnFirstDraw && platform.renderer())
        makePicturesAhead(stage.textures(), *platform.renderer(), -1);
    double last = clock.now(), lastShown = -1;
    while (!s.quit && !stage.endRequested()) {
        SDL_Event e;
        if (s.minimised && SDL_WaitEventTimeout(&e, 100)) handle(e, stage, app, platform, s);
        while (SDL_PollEvent(&e)) handle(e, stage, app, platform, s);
        const double begun = clock.now();
        const double dt = std::min(kMaxFrame, begun - last);
        last = begun;
        stage.frame(dt);
        SdlRenderer* r = s.minimised ? nullptr : platform.renderer();
        const double updated = clock.now();
        if (r && (o.pictures == Pictures::AllAtOnce || o.pictures == Pictures::FixedSlice))
            makePicturesAhead(stage.textures(), *r, o.pictures == Pictures::AllAtOnce ? -1 : o.slice);
        const double made = clock.now();
        if (r) present(stage, *r);
        const double shown = clock.now();
        // What a scene named but does not show yet (a scene behind a fade, pictures for later steps)
        // is made while the frame would otherwise sleep; a scene's own first frame draws it made.
        if (r && o.pictures == Pictures::IdleTime) {
            const double slice = pacer.slice(stage, begun + period - kIdleMargin - shown, o.slice);
            pacer.made(makePicturesAhead(stage.textures(), *r, slice), clock.now() - shown);
        }
        const double idle = clock.now();
        if (r && o.log) {
            const double ms = 1000;
            o.log->write({shown, lastShown < 0 ? 0 : (shown - lastShown) * ms, (updated - begun) * ms,
                          (made - updated + idle - shown) * ms, (shown - made) * ms, stage.inTransition(),
                          runningName(stage)});
        }
        if (r) lastShown = shown;
        const double spent = clock.now() - begun;
        if (spent < period) SDL_Delay(Uint32((period - spent) * 1000));
    }
}

}  // namespace eng
