#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target) : target_(target), font_(SALON_LABEL_FONT) {}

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
    if (SDL_GetRendererOutputSize(target_, &outW_, &outH_) != 0 || outW_ <= 0 || outH_ <= 0) outW_ = outH_ = 1;
    sx_ = outW_ / design_.width;
    sy_ = outH_ / design_.height;
    clips_.clear();
    clipEmpty_ = false;
    quadsDrawn_ = 0;
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
}

void SdlRenderer::end() { SDL_RenderFlush(target_); }

SDL_FPoint SdlRenderer::toPixels(Vec2 p) const { return {p.x * sx_, (design_.height - p.y) * sy_}; }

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
        picture->surface = makePictureSurface(texture, font_);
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
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (SDL_RenderGeometry(target_, tex, v, 4, kIndices, 6) == 0) ++quadsDrawn_;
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
