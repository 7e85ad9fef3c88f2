/*
 * Draws a stage through a software renderer into an ARGB memory surface, which can then be read by
 * pixel or saved. The constructor stops at the first step that fails, leaving renderer_ null, and
 * render then does nothing. Saving has two stages: the surface is encoded into a byte vector
 * through a custom SDL stream, then the vector is written to disk.
 */
#include "engine/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/stage.h"

namespace eng {

namespace {

// The PNG is made in memory and then written with every write and the close checked: the image
// library's own file writer can report success for a file the system never stored (a full disk).
std::size_t appendBytes(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    // encodePng stores the address of its vector in data1, so the vector must outlive the stream.
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    // SDL expects the number of items written, not bytes.
    return count;
}

bool encodePng(SDL_Surface* surface, std::vector<std::uint8_t>& png) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &png;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    rw->write = appendBytes;
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 hands rw to the save call, which closes it; the close callback above frees it, so it
    // must not be freed here.
    return IMG_SavePNG_RW(surface, rw, 1) == 0 && !png.empty();
}

// "" when the whole file was written, else why not.
std::string writeFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return std::strerror(errno);
    // Cleared so that an earlier failure's code is not reported for this write.
    errno = 0;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The flush stands before && so that it runs even after a short write.
    ok = std::fflush(f) == 0 && ok;
    // Kept before fclose, which can change errno.
    const int err = errno;
    ok = std::fclose(f) == 0 && ok;
    if (ok) return "";
    return err ? std::strerror(err) : errno ? std::strerror(errno) : "the write failed";
}

}  // namespace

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
    // The software renderer draws into this surface, so it goes last.
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(Stage& stage) {
    if (renderer_) stage.draw(*renderer_);  // the stage begins and ends the frame
}

bool OffscreenCanvas::savePng(const std::string& file) const {
    std::vector<std::uint8_t> png;
    std::string why;
    if (!surface_ || !encodePng(surface_, png))
        why = SDL_GetError();
    else
        why = writeFile(file, png);
    if (why.empty()) return true;
    std::fprintf(stderr, "error: cannot write the screenshot %s (%s)\n", file.c_str(), why.c_str());
    return false;
}

Color4B OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which can exceed 4 * w, so the step is made on a byte pointer.
    auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    // ARGB8888 keeps alpha in the top byte: 0xFF336699 gives r 0x33, g 0x66, b 0x99, a 0xFF.
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p), std::uint8_t(p >> 24)};
}

bool writeScreenshot(Stage& stage, const std::string& file, int width, int height) {
    OffscreenCanvas canvas(width, height);
    if (!canvas.ok()) return false;
    canvas.render(stage);
    return canvas.savePng(file);
}

}  // namespace eng
