// What the scene graph draws through: textured quads with full affine corners, clip rectangles and
// flat fills (the fade). Back ends implement it; the recording renderer keeps a draw list for tests.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace eng {

struct Vertex {
    Vec2 position;  // design space
    float u = 0, v = 0;
    Color4B color;
};

// Corners in the order lower-left, lower-right, upper-right, upper-left.
struct Quad {
    Vertex corner[4];
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void begin(Size designSize) {}
    virtual void drawQuad(const Texture& texture, const Quad& quad) = 0;
    // Clip rectangles are in design space and nest (intersected).
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    virtual void fill(const Rect& designRect, Color4B color) = 0;
    virtual void end() {}
};

// Keeps every call of a frame, in painter's order.
class RecordingRenderer : public Renderer {
  public:
    struct Item {
        enum Kind { QuadItem, FillItem } kind = QuadItem;
        std::string picture;
        Quad quad;
        Rect rect;  // fill rectangle, or the active clip of a quad (empty size = no clip)
        bool clipped = false;
        Color4B color;
    };
    void begin(Size designSize) override;
    void drawQuad(const Texture& texture, const Quad& quad) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    void fill(const Rect& designRect, Color4B color) override;
    const std::vector<Item>& items() const { return items_; }

  private:
    std::vector<Item> items_;
    std::vector<Rect> clips_;
};

// Draws the part `uv` (normalised picture coordinates, y up) of a texture over the rectangle `local`
// of a node mapped by `world`, tinted with `color` (its alpha is the opacity); `flipX` mirrors the
// picture inside the rectangle. Quads that lie wholly outside the design area (parked nodes) are culled.
void drawPicture(Renderer& renderer, const Texture& texture, const Affine& world, const Rect& local,
                 const Rect& uv, Color4B color, bool flipX = false);

}  // namespace eng
