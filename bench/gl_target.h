// A hidden window drawn through SDL's OpenGL renderer (Mesa's software rasteriser under Xvfb), for
// benchmarks of the window's drawing. Without a display, or without OpenGL, ok() is false and
// reason() says why. The rasteriser draws on the calling thread unless LP_NUM_THREADS says otherwise:
// with its thread pool, each frame waits for whichever of its threads a shared machine descheduled,
// and the turns of a comparison spread by a third; on the caller's thread a turn can be timed by that
// thread's processor time, as the software renderer's are.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace bench {

class GlTarget {
  public:
    GlTarget(int width, int height) {
        setenv("LP_NUM_THREADS", "0", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            reason_ = SDL_GetError();
            return;
        }
        videoStarted_ = true;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        window_ = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info;
        if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0 || std::string(info.name) != "opengl") {
            reason_ = sdl_ ? "the renderer is not SDL's OpenGL one" : SDL_GetError();
            return;
        }
        finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        if (!finish_) reason_ = "no glFinish";
    }
    ~GlTarget() {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlTarget(const GlTarget&) = delete;
    GlTarget& operator=(const GlTarget&) = delete;

    bool ok() const { return reason_.empty(); }
    // Mesa's rasteriser threads ("0": it draws on the calling thread).
    static std::string rasteriserThreads() {
        const char* n = std::getenv("LP_NUM_THREADS");
        return n ? n : "?";
    }
    const std::string& reason() const { return reason_; }
    SDL_Renderer* sdl() const { return sdl_; }
    // Waits until everything drawn so far is in the pixels, so that a frame's time is all of it.
    void finish() const {
        SDL_RenderFlush(sdl_);
        finish_();
    }

  private:
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    void (*finish_)() = nullptr;
    std::string reason_;
};

}  // namespace bench
