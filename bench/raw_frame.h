// The engine's frame as plain SDL draws it: the draw list of one frame (quads with their clip
// rectangles, and fills) turned into pixels once, with the same pictures uploaded as plain textures,
// so that a benchmark can hand the very same quads to SDL_RenderGeometry directly.
#pragma once

#include <SDL.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/sdl/picture_surface.h"
#include "engine/stage.h"

namespace bench {

class RawFrame {
  public:
    // Captures the stage's current frame for `sdl`, whose output is width x height pixels.
    RawFrame(eng::Stage& stage, SDL_Renderer* sdl, int width, int height) : sdl_(sdl) {
        eng::RecordingRenderer recording;
        stage.draw(recording);
        design_ = stage.visibleSize();
        sx_ = width / design_.width;
        sy_ = height / design_.height;
        eng::LabelFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        for (const auto& item : recording.items()) add(stage, item, font);
    }
    ~RawFrame() {
        for (auto& [name, tex] : textures_) SDL_DestroyTexture(tex);
    }
    RawFrame(const RawFrame&) = delete;
    RawFrame& operator=(const RawFrame&) = delete;

    std::size_t quads() const { return quads_; }

    // Clears to black and draws every quad and fill as the engine's frame has them.
    void draw() const {
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        for (const Op& op : ops_) {
            SDL_RenderSetClipRect(sdl_, op.clip.w > 0 ? &op.clip : nullptr);
            if (op.texture) {
                SDL_RenderGeometry(sdl_, op.texture, op.corners, 4, kIndices, 6);
            } else {
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl_, op.color.r, op.color.g, op.color.b, op.color.a);
                SDL_RenderFillRect(sdl_, &op.fill);
            }
        }
        SDL_RenderFlush(sdl_);
    }

  private:
    struct Op {
        SDL_Texture* texture = nullptr;  // null: a fill
        SDL_Vertex corners[4];
        SDL_Rect fill{0, 0, 0, 0}, clip{0, 0, 0, 0};  // clip w 0: none
        SDL_Color color{0, 0, 0, 0};
    };

    SDL_Rect pixels(const eng::Rect& r) const {
        auto px = [](float v) { return int(std::lround(v)); };
        int x0 = px(r.minX() * sx_), x1 = px(r.maxX() * sx_);
        int y0 = px((design_.height - r.maxY()) * sy_), y1 = px((design_.height - r.minY()) * sy_);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    SDL_Texture* textureOf(eng::Stage& stage, const std::string& name, eng::LabelFont& font) {
        SDL_Texture*& tex = textures_[name];
        if (tex) return tex;
        auto texture = stage.textures().get(name);
        eng::WarnedFiles warned;
        eng::SurfacePtr surface = eng::makePictureSurface(*texture, font, warned);
        tex = SDL_CreateTextureFromSurface(sdl_, surface.get());
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        return tex;
    }

    void add(eng::Stage& stage, const eng::RecordingRenderer::Item& item, eng::LabelFont& font) {
        Op op;
        if (item.kind == eng::RecordingRenderer::Item::FillItem) {
            op.fill = pixels(item.rect);
            op.color = {item.color.r, item.color.g, item.color.b, item.color.a};
            ops_.push_back(op);
            return;
        }
        if (item.clipped) op.clip = pixels(item.rect);
        if (item.clipped && (op.clip.w <= 0 || op.clip.h <= 0)) return;  // clipped away
        op.texture = textureOf(stage, item.picture, font);
        for (int i = 0; i < 4; ++i) {
            const eng::Vertex& v = item.quad.corner[i];
            op.corners[i].position = {v.position.x * sx_, (design_.height - v.position.y) * sy_};
            op.corners[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
            op.corners[i].tex_coord = {v.u, v.v};
        }
        ops_.push_back(op);
        ++quads_;
    }

    SDL_Renderer* sdl_;
    eng::Size design_;
    float sx_ = 1, sy_ = 1;
    std::vector<Op> ops_;
    std::size_t quads_ = 0;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace bench
