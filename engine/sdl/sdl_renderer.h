// Draws the scene graph through an SDL_Renderer (a window's, or a software one on a surface): textured
// quads with their full affine corners (SDL_RenderGeometry), nested clip rectangles and flat fills.
// Design space is stretched over the output, each axis on its own, y flipped.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/renderer.h"
#include "engine/sdl/picture_surface.h"

namespace eng {

struct SdlPicture;

class SdlRenderer : public Renderer {
  public:
    explicit SdlRenderer(SDL_Renderer* target);  // not owned; must outlive this object
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the output to black and takes the frame's design size and the output's pixel size.
    void begin(Size designSize) override;
    void drawQuad(const Texture& texture, const Quad& quad) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void fill(const Rect& designRect, Color4B color) override;
    void end() override;

    SDL_Renderer* target() const { return target_; }
    // The design-to-output map of the current frame.
    SDL_FPoint toPixels(Vec2 design) const;
    SDL_Rect toPixelRect(const Rect& design) const;
    std::size_t quadsDrawn() const { return quadsDrawn_; }  // this frame, after culling
    // Makes a picture's pixels and its texture for this renderer now, ahead of the first frame that
    // draws it. True when there was something to make.
    bool prepare(const Texture& texture);
    bool isMade(const Texture& texture) const;

  private:
    SDL_Texture* textureFor(const Texture& texture);
    void applyClip();
    bool visible(const SDL_Vertex* v) const;
    // A part of a quad in its own coordinates: corner i at (s, t) = (0,0), (1,0), (1,1), (0,1).
    struct Window {
        double s0 = 0, t0 = 0, s1 = 1, t1 = 1;
    };
    int piecesFor(const SDL_Vertex* v, SDL_Texture* tex) const;
    bool drawSoftware(const SDL_Vertex* v, SDL_Texture* tex);
    Window overOutput(const SDL_Vertex* v) const;
    bool drawPieces(const SDL_Vertex* v, SDL_Texture* tex, const Window& w, int n);

    SDL_Renderer* target_;
    bool software_ = true;
    Size design_{768, 1024};
    int outW_ = 1, outH_ = 1;
    float sx_ = 1, sy_ = 1;
    std::vector<Rect> clips_;  // each already intersected with the one below
    bool clipEmpty_ = false;
    std::size_t quadsDrawn_ = 0;
    LabelFont font_;
    WarnedFiles warned_;
    std::vector<std::weak_ptr<SdlPicture>> uploaded_;
};

}  // namespace eng
