// The desktop platform: the game's render view is a window titled with its name, drawn through an
// accelerated renderer (or the software one where there is none).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/platform.h"
#include "engine/sdl/sdl_renderer.h"

namespace eng {

class SdlWindowPlatform : public Platform {
  public:
    // windowPixels: the window's size, which the game reads as its screen size.
    explicit SdlWindowPlatform(Size windowPixels, int code = 3);
    ~SdlWindowPlatform() override;
    SdlWindowPlatform(const SdlWindowPlatform&) = delete;
    SdlWindowPlatform& operator=(const SdlWindowPlatform&) = delete;

    // SDL's video; false (with SDL's reason in error()) when there is no display.
    static bool startVideo();
    static std::string error();
    // A window size that fits the display: a 9:16 portrait of at most 1080 x 1920.
    static Size fittingWindowSize();

    Size screenSize() const override { return screen_; }
    int platformCode() const override { return code_; }
    void openRenderView(const std::string& name) override;

    bool isOpen() const { return window_ != nullptr && renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SdlRenderer* renderer() const { return renderer_.get(); }
    Size windowSize() const;  // now, in window (mouse) pixels

  private:
    Size screen_;
    int code_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng
