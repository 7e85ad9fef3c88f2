#include "engine/sdl/window_loop.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/sdl/window_mapping.h"

namespace eng {

namespace {

// The longest frame we simulate at once (after a stall the game does not leap ahead).
constexpr double kMaxFrame = 0.25;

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

void present(Stage& stage, SdlWindowPlatform& platform) {
    SdlRenderer* r = platform.renderer();
    if (!r) return;
    stage.draw(*r);  // the stage begins and ends the frame
    SDL_RenderPresent(r->target());
}

}  // namespace

void runWindowLoop(Stage& stage, Application& app, SdlWindowPlatform& platform, double fps) {
    const double period = 1.0 / std::max(1.0, fps);
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    LoopState s;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!s.quit && !stage.endRequested()) {
        SDL_Event e;
        if (s.minimised && SDL_WaitEventTimeout(&e, 100)) handle(e, stage, app, platform, s);
        while (SDL_PollEvent(&e)) handle(e, stage, app, platform, s);
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(kMaxFrame, double(now - last) * tick);
        last = now;
        stage.frame(dt);
        if (!s.minimised) present(stage, platform);
        double spent = double(SDL_GetPerformanceCounter() - now) * tick;
        if (spent < period) SDL_Delay(Uint32((period - spent) * 1000));
    }
}

}  // namespace eng
