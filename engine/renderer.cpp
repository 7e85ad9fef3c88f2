/*
 * Keeps a frame's draw calls as a list, and turns a node's picture into a quad for whichever
 * renderer is in use. The recorder stamps each quad with the clip on top of its stack, so pushClip
 * and popClip must bracket the draws they affect, and begin() drops both the list and the clips.
 */
#include "engine/renderer.h"

#include <algorithm>

#include "engine/stage.h"

namespace eng {

void RecordingRenderer::begin(Size) {
    items_.clear();
    clips_.clear();
}

void RecordingRenderer::drawQuad(const Texture& texture, const Quad& quad) {
    Item item;
    item.kind = Item::QuadItem;
    item.picture = texture.name;
    item.quad = quad;
    // The flag tells a quad under a zero-sized clip from one with no clip at all.
    item.clipped = !clips_.empty();
    if (item.clipped) item.rect = clips_.back();
    item.color = quad.corner[0].color;
    items_.push_back(item);
}

void RecordingRenderer::pushClip(const Rect& r) {
    if (clips_.empty()) {
        clips_.push_back(r);
        return;
    }
    const Rect& top = clips_.back();
    const float x0 = std::max(top.minX(), r.minX()), y0 = std::max(top.minY(), r.minY());
    const float x1 = std::min(top.maxX(), r.maxX()), y1 = std::min(top.maxY(), r.maxY());
    // A clip that misses the current one is stored with zero size, never a negative one, and still
    // pushed so that its popClip() has an entry to remove.
    clips_.push_back({x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)});
}

void RecordingRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void RecordingRenderer::fill(const Rect& r, Color4B color) {
    Item item;
    item.kind = Item::FillItem;
    item.rect = r;
    item.color = color;
    items_.push_back(item);
}

void drawPicture(Renderer& renderer, const Texture& texture, const Affine& world, const Rect& local,
                 const Rect& uv, Color4B color, bool flipX) {
    if (local.empty()) return;
    const Rect box = world.applyRect(local);
    if (box.empty()) return;  // a collapsed node (scale 0) shows nothing
    const Size area = Stage::exists() ? Stage::get().visibleSize() : Size{768, 1024};
    // A generous margin keeps partly visible quads; parked ones far away are dropped.
    const Rect screen{-area.width, -area.height, 3 * area.width, 3 * area.height};
    // For a 768 x 1024 area the kept zone runs from -768 to 1536 across and from -1024 to 2048 up.
    if (!screen.intersects(box)) return;
    float u0 = uv.minX(), u1 = uv.maxX();
    if (flipX) {
        u0 = 1 - u0;
        u1 = 1 - u1;
    }
    // uv is y-up like the design space; texture rows run top down, so the bottom edge takes 1 - minY.
    const float v0 = 1 - uv.minY(), v1 = 1 - uv.maxY();
    Quad q;
    const Vec2 corners[4] = {{local.minX(), local.minY()},
                             {local.maxX(), local.minY()},
                             {local.maxX(), local.maxY()},
                             {local.minX(), local.maxY()}};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    // Each corner is mapped by itself, so rotation and skew survive; box served only for the
    // culling tests.
    for (int i = 0; i < 4; ++i) q.corner[i] = {world.apply(corners[i]), us[i], vs[i], color};
    renderer.drawQuad(texture, q);
}

}  // namespace eng
