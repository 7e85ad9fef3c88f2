#include "engine/sdl/picture_surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "engine/sdl/label_font_file.h"

namespace eng {

namespace {

constexpr int kBasePoints = 24;

SurfacePtr newSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

std::uint32_t argb(Color4B c) {
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

Color4B darker(Color4B c) {
    return {std::uint8_t(c.r * 3 / 5), std::uint8_t(c.g * 3 / 5), std::uint8_t(c.b * 3 / 5), 255};
}

// Sets every pixel for which inside(x, y) holds (coordinates of the pixel centre, relative to 0..1).
void paint(SDL_Surface* s, Color4B color, const std::function<bool(double, double, int, int)>& inside) {
    const std::uint32_t value = argb(color);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            double u = (x + 0.5) / s->w, v = (y + 0.5) / s->h;
            if (inside(u, v, x, y)) row[x] = value;
        }
    }
}

bool inEllipse(double u, double v) {
    double dx = u - 0.5, dy = v - 0.5;
    return dx * dx + dy * dy <= 0.25;
}

// Rounded rectangle with a corner radius of a quarter of the shorter side.
bool inRoundRect(int x, int y, int w, int h) {
    double r = std::min(w, h) / 4.0;
    double cx = std::clamp(x + 0.5, r, w - r), cy = std::clamp(y + 0.5, r, h - r);
    double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
    return dx * dx + dy * dy <= r * r;
}

bool onBorder(int x, int y, int w, int h, int thickness) {
    return x < thickness || y < thickness || x >= w - thickness || y >= h - thickness;
}

void paintShape(SDL_Surface* s, const PlaceholderLook& look) {
    const int w = s->w, h = s->h;
    const int edge = std::max(1, std::min(w, h) / 24);
    const Color4B fillColor = look.color, lineColor = darker(look.color);
    if (look.shape == "text") return;  // the label alone
    if (look.shape == "frame") {
        int thick = std::max(2, std::min(w, h) / 12);
        paint(s, fillColor, [&](double, double, int x, int y) { return onBorder(x, y, w, h, thick); });
        return;
    }
    if (look.shape == "ellipse") {
        paint(s, lineColor, [](double u, double v, int, int) { return inEllipse(u, v); });
        double iu = 1.0 - 2.0 * edge / w, iv = 1.0 - 2.0 * edge / h;
        paint(s, fillColor, [&](double u, double v, int, int) {
            return iu > 0 && iv > 0 && inEllipse(0.5 + (u - 0.5) / iu, 0.5 + (v - 0.5) / iv);
        });
        return;
    }
    if (look.shape == "round") {
        paint(s, lineColor, [&](double, double, int x, int y) { return inRoundRect(x, y, w, h); });
        paint(s, fillColor, [&](double, double, int x, int y) {
            return inRoundRect(x - edge, y - edge, w - 2 * edge, h - 2 * edge);
        });
        return;
    }
    paint(s, lineColor, [](double, double, int, int) { return true; });
    paint(s, fillColor, [&](double, double, int x, int y) { return !onBorder(x, y, w, h, edge); });
}

// Black on light colours, white on dark ones; a text placeholder writes in its own colour.
SDL_Color labelColor(const PlaceholderLook& look) {
    if (look.shape == "text" || look.shape == "frame") return {look.color.r, look.color.g, look.color.b, 255};
    int luma = (look.color.r * 299 + look.color.g * 587 + look.color.b * 114) / 1000;
    return luma > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
}

std::string labelText(const std::string& name) {
    std::string text = name;
    if (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0) text.resize(text.size() - 4);
    return text;
}

void writeLabel(SDL_Surface* s, const Texture& texture, LabelFont& font) {
    std::string text = labelText(texture.name);
    if (text.empty() || s->w < 12 || s->h < 8) return;
    TTF_Font* base = font.at(kBasePoints);
    int tw = 0, th = 0;
    if (!base || TTF_SizeUTF8(base, text.c_str(), &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    double fit = std::min({0.9 * s->w / tw, 0.4 * s->h / th, 2.5});
    TTF_Font* f = font.at(std::clamp(int(kBasePoints * fit), 6, 60));
    if (!f) return;
    SurfacePtr label(TTF_RenderUTF8_Blended(f, text.c_str(), labelColor(texture.look)));
    if (!label) return;
    SDL_Rect at{(s->w - label->w) / 2, (s->h - label->h) / 2, label->w, label->h};
    SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(label.get(), nullptr, s, &at);
}

// A small square in magenta with a black cross: a name nobody knows.
void paintUnknown(SDL_Surface* s) {
    const int w = s->w, h = s->h;
    paint(s, {255, 0, 255, 255}, [](double, double, int, int) { return true; });
    paint(s, {0, 0, 0, 255}, [&](double u, double v, int x, int y) {
        double band = 1.5 / std::max(1, std::min(w, h));
        return onBorder(x, y, w, h, 1) || std::abs(u - v) < band || std::abs(u + v - 1) < band;
    });
}

SurfacePtr loadPng(const Texture& texture, WarnedFiles& warned) {
    SurfacePtr raw(IMG_Load(texture.path.c_str()));
    if (!raw) {
        if (warned.insert(texture.path).second)
            std::fprintf(stderr, "warning: picture %s does not load (%s); drawing its placeholder\n",
                         texture.path.c_str(), IMG_GetError());
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

LabelFont::LabelFont(std::string path) : path_(std::move(path)) {}

LabelFont::~LabelFont() {
    for (auto& [points, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* LabelFont::at(int points) {
    if (failed_) return nullptr;
    if (auto it = fonts_.find(points); it != fonts_.end()) return it->second;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            std::fprintf(stderr, "warning: no font engine (%s); placeholders have no labels\n",
                         TTF_GetError());
            return nullptr;
        }
        ttfStarted_ = true;
    }
    if (path_.empty()) {
        failed_ = true;
        std::fprintf(stderr,
                     "warning: no label font at %s (SALON_FONT names another); placeholders have no labels\n",
                     labelFontPlaces().c_str());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path_.c_str(), points);
    if (!f) {
        failed_ = true;
        std::fprintf(stderr, "warning: font %s does not open (%s); placeholders have no labels\n",
                     path_.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_[points] = f;
    return f;
}

SurfacePtr makePlaceholderSurface(const Texture& texture, LabelFont& font) {
    int w = std::clamp(texture.width, 1, kMaxPictureSide), h = std::clamp(texture.height, 1, kMaxPictureSide);
    SurfacePtr s = newSurface(w, h);
    if (!s) return s;
    if (!texture.known) {
        paintUnknown(s.get());
        return s;
    }
    paintShape(s.get(), texture.look);
    writeLabel(s.get(), texture, font);
    return s;
}

SurfacePtr makePictureSurface(const Texture& texture, LabelFont& font, WarnedFiles& warned) {
    if (texture.fromFile && !texture.path.empty()) {
        if (SurfacePtr png = loadPng(texture, warned)) {
            if (png->w <= kMaxPictureSide && png->h <= kMaxPictureSide) return png;
            if (warned.insert(texture.path).second)
                std::fprintf(stderr,
                             "warning: picture %s is larger than %d pixels; drawing its placeholder\n",
                             texture.path.c_str(), kMaxPictureSide);
        }
    }
    return makePlaceholderSurface(texture, font);
}

}  // namespace eng
