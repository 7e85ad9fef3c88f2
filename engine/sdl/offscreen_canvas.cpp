#include "engine/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>

#include "engine/stage.h"

namespace eng {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    if (width <= 0 || height <= 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return;
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        std::fprintf(stderr, "error: no software renderer (%s)\n", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_);
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();  // its uploads go before the SDL renderer that owns them
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(Stage& stage) {
    if (renderer_) stage.draw(*renderer_);  // the stage begins and ends the frame
}

bool OffscreenCanvas::savePng(const std::string& file) const {
    if (!surface_ || IMG_SavePNG(surface_, file.c_str()) != 0) {
        std::fprintf(stderr, "error: cannot write the screenshot %s (%s)\n", file.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

Color4B OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
}

bool writeScreenshot(Stage& stage, const std::string& file, int width, int height) {
    OffscreenCanvas canvas(width, height);
    if (!canvas.ok()) return false;
    canvas.render(stage);
    return canvas.savePng(file);
}

}  // namespace eng
