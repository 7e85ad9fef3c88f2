/*
 * Opens the game's window and the SDL renderer behind it, falling back from accelerated to
 * software drawing. startVideo has to succeed before a window can be opened; openRenderView then
 * builds window, SDL renderer and SdlRenderer in that order, each needing the one before.
 */
#include "engine/sdl/sdl_window.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace eng {

SdlWindowPlatform::SdlWindowPlatform(Size windowPixels, int code) : screen_(windowPixels), code_(code) {}

SdlWindowPlatform::~SdlWindowPlatform() {
    // SdlRenderer destroys its textures as it goes, so it must go while the SDL renderer is still
    // alive.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindowPlatform::startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // With no display SDL falls back to drivers that show nothing; unless one was asked for by
    // name, that is no display at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Set after the shutdown, so that error() reports this reason.
        SDL_SetError("only the %s video driver is available", driver);
        return false;
    }
    return true;
}

std::string SdlWindowPlatform::error() {
    return SDL_GetError();
}

Size SdlWindowPlatform::fittingWindowSize() {
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {540, 960};
    // A usable area of 1920 x 1040 gives h = 936 and w = 526.5, cut to 526 x 936. At 400 x 1000
    // the width of 506.25 passes the limit of 360, so the size becomes 360 x 640.
    float h = std::min(1920.f, usable.h * 0.9f);
    float w = h * 9 / 16;
    if (w > usable.w * 0.9f) {
        w = usable.w * 0.9f;
        h = w * 16 / 9;
    }
    return {std::max(90.f, float(int(w))), std::max(160.f, float(int(h)))};
}

void SdlWindowPlatform::openRenderView(const std::string& name) {
    // A repeated call only changes the title; the window and its renderer are kept.
    if (window_) {
        SDL_SetWindowTitle(window_, name.c_str());
        return;
    }
    window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(screen_.width), int(screen_.height), SDL_WINDOW_RESIZABLE);
    if (!window_) {
        std::fprintf(stderr, "error: cannot open the window (%s)\n", SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
        std::fprintf(stderr, "error: no renderer for the window (%s)\n", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
}

Size SdlWindowPlatform::windowSize() const {
    int w = 0, h = 0;
    // Asked afresh because the user can resize the window, while screen_ keeps the size given at
    // construction; without a window the answer is 0 x 0.
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

}  // namespace eng
