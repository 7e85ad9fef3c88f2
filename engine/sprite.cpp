/*
 * Shows one picture as a node. A file name becomes a shared texture, the texture's size becomes
 * the content size, and draw stretches the whole picture over that size.
 */
#include "engine/sprite.h"

#include <cmath>
#include <numbers>

#include "engine/renderer.h"
#include "engine/stage.h"

namespace eng {

namespace {

std::shared_ptr<Texture> lookUp(const std::string& file) {
    // Before a stage exists the sprite gets its own 16 by 16 texture, and keeps it until
    // setTexture runs again.
    if (Stage::exists()) return Stage::get().textures().get(file);
    auto t = std::make_shared<Texture>();  // no stage yet: an unknown placeholder
    t->name = file;
    t->width = t->height = 16;
    t->known = false;
    return t;
}

float cosDegrees(float d) {
    return float(std::cos(double(d) * std::numbers::pi / 180.0));
}

}  // namespace

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto s = std::make_unique<Sprite>();
    s->setAnchorPoint({0.5f, 0.5f});
    s->setTexture(file);
    return s;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    texture_ = lookUp(file);
    setContentSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_) return;
    const Size size = contentSize();
    Affine m = world;
    const Vec3 tilt = rotation3D();
    if (tilt.x != 0 || tilt.y != 0) {
        // The out-of-plane tilt is drawn as a foreshortening about the anchor.
        const Vec2 a{anchorPoint().x * size.width, anchorPoint().y * size.height};
        // Read from the right: the anchor moves to the origin, the picture shrinks, the anchor
        // moves back, so that point stays put. A tilt.y of 60 halves the width; past 90 the cosine
        // turns negative and mirrors it.
        m = world * Affine::translate(a.x, a.y) * Affine::scale(cosDegrees(tilt.y), cosDegrees(tilt.x)) *
            Affine::translate(-a.x, -a.y);
    }
    const Color3B c = color();
    drawPicture(renderer, *texture_, m, {0, 0, size.width, size.height}, {0, 0, 1, 1},
                {c.r, c.g, c.b, (unsigned char)opacity()}, isFlippedX());
}

}  // namespace eng
