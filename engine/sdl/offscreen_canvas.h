// Drawing with no display: a software renderer on a memory surface. Shots of any frame to PNG, and
// the pixels for tests.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/sdl/sdl_renderer.h"

namespace eng {

class Stage;

class OffscreenCanvas {
  public:
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // Draws the stage's current frame (its running scene and fade) onto the surface.
    void render(Stage& stage);
    // Writes the surface as a PNG; false (with one message naming the file) when it cannot.
    bool savePng(const std::string& file) const;
    Color4B pixel(int x, int y) const;  // (0, 0) is the top-left pixel
    SdlRenderer* renderer() { return renderer_.get(); }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

// Renders the stage's current frame offscreen at the given pixel size and writes it as a PNG.
bool writeScreenshot(Stage& stage, const std::string& file, int width, int height);

}  // namespace eng
