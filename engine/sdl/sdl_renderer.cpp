#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sdl/label_font_file.h"

namespace eng {

// A picture's pixels (made once) and its uploads, one per renderer that drew it; kept in
// Texture::backendData so that every renderer shares the surface.
struct SdlPicture {
    SurfacePtr surface;
    std::vector<std::pair<const SdlRenderer*, SDL_Texture*>> uploads;
    ~SdlPicture() {
        // Renderers remove their uploads when they go, so every upload left belongs to a live one.
        for (auto& [owner, tex] : uploads) SDL_DestroyTexture(tex);
    }
};

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// A piece's doubled pixel area times its texture's side, kept well under the filler's 2^31.
constexpr double kSafeLoad = 2.5e8;
constexpr int kMaxPieces = 64;

// The point of the quad at (s, t): position, texture point and colour mixed from the corners.
SDL_Vertex mixed(const SDL_Vertex* v, double s, double t) {
    auto mix = [&](float a, float b, float c, float d) {
        return float((1 - s) * (1 - t) * a + s * (1 - t) * b + s * t * c + (1 - s) * t * d);
    };
    auto mixByte = [&](Uint8 a, Uint8 b, Uint8 c, Uint8 d) { return Uint8(std::lround(mix(a, b, c, d))); };
    SDL_Vertex out;
    out.position = {mix(v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x),
                    mix(v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y)};
    out.tex_coord = {mix(v[0].tex_coord.x, v[1].tex_coord.x, v[2].tex_coord.x, v[3].tex_coord.x),
                     mix(v[0].tex_coord.y, v[1].tex_coord.y, v[2].tex_coord.y, v[3].tex_coord.y)};
    out.color = {mixByte(v[0].color.r, v[1].color.r, v[2].color.r, v[3].color.r),
                 mixByte(v[0].color.g, v[1].color.g, v[2].color.g, v[3].color.g),
                 mixByte(v[0].color.b, v[1].color.b, v[2].color.b, v[3].color.b),
                 mixByte(v[0].color.a, v[1].color.a, v[2].color.a, v[3].color.a)};
    return out;
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target) : target_(target), font_(labelFontFile()) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(target_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (auto& weak : uploaded_) {
        auto picture = weak.lock();
        if (!picture) continue;
        auto& ups = picture->uploads;
        for (auto it = ups.begin(); it != ups.end();) {
            if (it->first == this) {
                SDL_DestroyTexture(it->second);
                it = ups.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SdlRenderer::begin(Size designSize) {
    if (designSize.width > 0 && designSize.height > 0) design_ = designSize;
    if (SDL_GetRendererOutputSize(target_, &outW_, &outH_) != 0 || outW_ <= 0 || outH_ <= 0)
        outW_ = outH_ = 1;
    sx_ = outW_ / design_.width;
    sy_ = outH_ / design_.height;
    clips_.clear();
    clipEmpty_ = false;
    quadsDrawn_ = 0;
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
}

void SdlRenderer::end() {
    SDL_RenderFlush(target_);
}

SDL_FPoint SdlRenderer::toPixels(Vec2 p) const {
    return {p.x * sx_, (design_.height - p.y) * sy_};
}

SDL_Rect SdlRenderer::toPixelRect(const Rect& r) const {
    // Clamped well outside the output, so that huge rectangles stay in int range.
    auto px = [](float v) { return int(std::lround(std::clamp(v, -1e6f, 1e6f))); };
    int x0 = px(r.minX() * sx_), x1 = px(r.maxX() * sx_);
    int y0 = px((design_.height - r.maxY()) * sy_), y1 = px((design_.height - r.minY()) * sy_);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture) {
    // The cache slot lives on the shared texture; filling it lazily does not change the picture.
    auto& slot = const_cast<Texture&>(texture).backendData;
    auto picture = std::static_pointer_cast<SdlPicture>(slot);
    if (!picture) {
        picture = std::make_shared<SdlPicture>();
        picture->surface = makePictureSurface(texture, font_, warned_);
        slot = picture;
    }
    for (auto& [owner, tex] : picture->uploads)
        if (owner == this) return tex;
    if (!picture->surface) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(target_, picture->surface.get());
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    picture->uploads.emplace_back(this, tex);
    uploaded_.push_back(picture);
    return tex;
}

bool SdlRenderer::isMade(const Texture& texture) const {
    auto picture = std::static_pointer_cast<SdlPicture>(texture.backendData);
    if (!picture) return false;
    if (!picture->surface) return true;  // it has no pixels to upload (warned about already)
    for (auto& [owner, tex] : picture->uploads)
        if (owner == this) return true;
    return false;
}

bool SdlRenderer::prepare(const Texture& texture) {
    if (isMade(texture)) return false;
    SDL_Texture* tex = textureFor(texture);
    // A driver may put off part of a texture's cost (finishing the upload, building the shader for its
    // kind) until it is first drawn: that first draw is done here, one pixel large, into a frame that
    // is cleared before it is drawn.
    if (tex && !software_) {
        SDL_Vertex v[4];
        const float corner[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            v[i] = {{corner[i][0], corner[i][1]}, {255, 255, 255, 255}, {corner[i][0], corner[i][1]}};
        SDL_RenderSetClipRect(target_, nullptr);
        SDL_RenderGeometry(target_, tex, v, 4, kQuadIndices, 6);
        SDL_RenderFlush(target_);
    }
    return true;
}

bool SdlRenderer::visible(const SDL_Vertex* v) const {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        float x = v[i].position.x, y = v[i].position.y;
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Off the output entirely (a node parked far away): nothing to draw.
    return x1 >= 0 && y1 >= 0 && x0 <= outW_ && y0 <= outH_ && x1 - x0 < 1e6f && y1 - y0 < 1e6f;
}

void SdlRenderer::drawQuad(const Texture& texture, const Quad& quad) {
    if (clipEmpty_) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vertex& c = quad.corner[i];
        v[i].position = toPixels(c.position);
        v[i].color = {c.color.r, c.color.g, c.color.b, c.color.a};
        v[i].tex_coord = {c.u, c.v};
    }
    if (!visible(v)) return;
    SDL_Texture* tex = textureFor(texture);
    if (!tex) return;
    bool ok = software_ ? drawSoftware(v, tex) : SDL_RenderGeometry(target_, tex, v, 4, kQuadIndices, 6) == 0;
    if (ok) ++quadsDrawn_;
}

// SDL's software triangle filler overflows on a triangle whose doubled pixel area times the texture's
// side passes 2^31 (a full-screen picture at phone resolution does): such quads are drawn as a grid
// of smaller ones. The pieces are exact, since position, texture point and colour are affine here.
// The answer is the grid's side, above kMaxPieces when even that grid would not be safe.
int SdlRenderer::piecesFor(const SDL_Vertex* v, SDL_Texture* tex) const {
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    auto cross = [&](int a, int b, int c) {
        double ux = v[b].position.x - v[a].position.x, uy = v[b].position.y - v[a].position.y;
        double wx = v[c].position.x - v[a].position.x, wy = v[c].position.y - v[a].position.y;
        return std::abs(ux * wy - uy * wx);
    };
    double load = std::max(cross(0, 1, 2), cross(0, 2, 3)) * std::max(w, h);
    if (!(load <= kSafeLoad * kMaxPieces * kMaxPieces)) return kMaxPieces + 1;  // NaN too
    return std::max(1, int(std::ceil(std::sqrt(load / kSafeLoad))));
}

bool SdlRenderer::drawSoftware(const SDL_Vertex* v, SDL_Texture* tex) {
    const int n = piecesFor(v, tex);
    if (n == 1) return SDL_RenderGeometry(target_, tex, v, 4, kQuadIndices, 6) == 0;
    if (n <= kMaxPieces) return drawPieces(v, tex, Window{}, n);
    // Far larger than the output (a picture scaled up many times): only its part over the output is
    // drawn; a part that still cannot be drawn safely is left out rather than overflow the filler.
    const Window part = overOutput(v);
    SDL_Vertex corners[4];
    const double s[4] = {part.s0, part.s1, part.s1, part.s0}, t[4] = {part.t0, part.t0, part.t1, part.t1};
    for (int i = 0; i < 4; ++i) corners[i] = mixed(v, s[i], t[i]);
    const int m = piecesFor(corners, tex);
    return m <= kMaxPieces && drawPieces(v, tex, part, m);
}

// The part of the quad over the output (and a pixel or two round it), from the inverse of the affine
// map from (s, t) to pixels.
SdlRenderer::Window SdlRenderer::overOutput(const SDL_Vertex* v) const {
    const double ox = v[0].position.x, oy = v[0].position.y;
    const double ax = v[1].position.x - ox, ay = v[1].position.y - oy;
    const double bx = v[3].position.x - ox, by = v[3].position.y - oy;
    const double det = ax * by - ay * bx;
    if (!(std::abs(det) > 1e-9)) return {};
    Window w{1, 1, 0, 0};
    const double margin = 2;
    for (double px : {-margin, outW_ + margin})
        for (double py : {-margin, outH_ + margin}) {
            const double dx = px - ox, dy = py - oy;
            const double s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
            w = {std::min(w.s0, s), std::min(w.t0, t), std::max(w.s1, s), std::max(w.t1, t)};
        }
    return {std::clamp(w.s0, 0.0, 1.0), std::clamp(w.t0, 0.0, 1.0), std::clamp(w.s1, 0.0, 1.0),
            std::clamp(w.t1, 0.0, 1.0)};
}

bool SdlRenderer::drawPieces(const SDL_Vertex* v, SDL_Texture* tex, const Window& w, int n) {
    std::vector<SDL_Vertex> grid;
    grid.reserve(std::size_t((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            grid.push_back(mixed(v, w.s0 + (w.s1 - w.s0) * i / n, w.t0 + (w.t1 - w.t0) * j / n));
    std::vector<int> indices;
    indices.reserve(std::size_t(n * n * 6));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
            indices.insert(indices.end(), {a, b, c, a, c, d});
        }
    return SDL_RenderGeometry(target_, tex, grid.data(), int(grid.size()), indices.data(),
                              int(indices.size())) == 0;
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(target_, nullptr);
        return;
    }
    SDL_Rect r = toPixelRect(clips_.back());
    clipEmpty_ = r.w <= 0 || r.h <= 0;
    if (!clipEmpty_) SDL_RenderSetClipRect(target_, &r);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    clips_.push_back(clips_.empty() ? designRect : intersect(clips_.back(), designRect));
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::fill(const Rect& designRect, Color4B color) {
    if (clipEmpty_) return;
    SDL_Rect r = toPixelRect(designRect);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(target_, &r);
}

}  // namespace eng
