/*
 * Sizes layers and scenes to the stage's visible area, or 768 x 1024 while no stage exists, and
 * gives layers a transform that pivots on their anchor.
 */
#include "engine/layer.h"

#include "engine/stage.h"

namespace eng {

namespace {
Size stageVisibleSize() {
    return Stage::exists() ? Stage::get().visibleSize() : Size{768, 1024};
}
}  // namespace

// Nothing here may touch the stage: the toolkit's layer is built before there is one.
Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init() {
    setContentSize(stageVisibleSize());
    setAnchorPoint({0.5f, 0.5f});
    setPosition(0, 0);
    return true;
}

Affine Layer::nodeToParentTransform() const {
    const Affine rs = Affine::rotateClockwise(rotation()) * Affine::scale(scaleX(), scaleY());
    // With size 768 x 1024, anchor 0.5, scale 2 and position 0, tx is 384 - 768 = -384, so the
    // centre stays at 384.
    const Vec2 a{anchorPoint().x * contentSize().width, anchorPoint().y * contentSize().height};
    Affine m = rs;
    m.tx = position().x + a.x - (rs.a * a.x + rs.c * a.y);
    m.ty = position().y + a.y - (rs.b * a.x + rs.d * a.y);
    return m;
}

std::unique_ptr<Scene> Scene::create() {
    auto s = std::make_unique<Scene>();
    s->setContentSize(stageVisibleSize());
    return s;
}

}  // namespace eng
