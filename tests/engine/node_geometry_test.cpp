/*
 * Checks the geometry that hit tests and drawing rest on: bounding boxes, conversions between
 * node, layer and world space, and the edge rules of rectangles. Most expected numbers are worked
 * out by hand from anchor, scale and position. The plain tests use loose nodes without a stage,
 * while the LayerRule tests need the fixture's 768 x 1024 stage, because a layer's size enters the
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "tests/engine/engine_fixture.h"

namespace {

using eng::Rect;
using eng::Vec2;

void expectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
    EXPECT_NEAR(r.minX(), x, 1e-3) << what;
    EXPECT_NEAR(r.minY(), y, 1e-3) << what;
    EXPECT_NEAR(r.size.width, w, 1e-3) << what;
    EXPECT_NEAR(r.size.height, h, 1e-3) << what;
}

// The box comes from measuring the corners from the anchor, scaling, turning, and adding the
// position. With anchor y 0.05 the bottom edge is 200 - 0.05 * 20 = 199. A quarter turn sends the
// 40 wide side downwards, giving y 160 to 200. At 45 degrees each half extent is (20 + 10) /
// sqrt(2). In the flip case the left edge stays at 100 - 0.6 * 40 = 76; mirroring the anchor as
// well would give 84.
TEST(NodeGeometry, PictureBoxesFollowAnchorScaleAndRotationButNotFlip) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rotation;
        bool flip;
        Rect box;  // a 40 x 20 picture at (100, 200)
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1, 1, 0, false, {80, 190, 40, 20}},
        {"corner anchor", {0, 0}, 1, 1, 0, false, {100, 200, 40, 20}},
        {"anchor low in the picture", {0.5f, 0.05f}, 1, 1, 0, false, {80, 199, 40, 20}},
        {"x and y scale", {0.5f, 0.5f}, 2, 0.5f, 0, false, {60, 195, 80, 10}},
        {"negative scale mirrors the box", {0, 0}, -1, 1, 0, false, {60, 200, 40, 20}},
        {"quarter turn clockwise", {0, 0}, 1, 1, 90, false, {100, 160, 20, 40}},
        {"45 degrees grows the box",
         {0.5f, 0.5f},
         1,
         1,
         45,
         false,
         {100 - 30 / std::sqrt(2.f), 200 - 30 / std::sqrt(2.f), 60 / std::sqrt(2.f), 60 / std::sqrt(2.f)}},
        {"flip leaves the box alone", {0.6f, 0.85f}, 1, 1, 0, true, {76, 183, 40, 20}},
    };
    for (const Case& c : cases) {
        auto n = eng::Node::create();
        n->setContentSize({40, 20});
        n->setPosition(100, 200);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        n->setFlippedX(c.flip);
        expectRect(n->boundingBox(), c.box.minX(), c.box.minY(), c.box.size.width, c.box.size.height, c.what);
    }
}

// Positive angles turn clockwise, against the usual mathematical sense.
TEST(NodeGeometry, ClockwiseRotationTurnsUpIntoRight) {
    auto n = eng::Node::create();
    n->setRotation(90);
    const Vec2 p = n->convertToWorldSpace({0, 10});
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
}

TEST(NodeGeometry, ScaleZeroGivesAnEmptyBoxThatNothingHitsAndNoNaN) {
    auto n = eng::Node::create();
    n->setContentSize({40, 40});
    n->setPosition(384, 512);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setScale(0);
    const Rect box = n->boundingBox();
    EXPECT_TRUE(box.empty());
    EXPECT_FALSE(box.contains({384, 512}));  // not even its own position
    EXPECT_FALSE(box.intersects(Rect(0, 0, 1000, 1000)));
    // A zero scale has no inverse, yet the conversion must return finite numbers, and they must
    // lie outside the node's box, or a collapsed node could still claim touches.
    const Vec2 local = n->convertToNodeSpace({384, 512});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_FALSE(Rect(0, 0, 40, 40).contains(local));
}

TEST(NodeGeometry, RectanglesAreClosedExceptWhenEmpty) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.contains({10, 10}));
    EXPECT_TRUE(r.contains({0, 5}));
    EXPECT_FALSE(r.contains({10.01f, 5}));
    EXPECT_TRUE(r.intersects(Rect(10, 10, 5, 5)));  // touching corners meet
    EXPECT_FALSE(r.intersects(Rect(10.5f, 0, 5, 5)));
    // A box without width holds no point, not even one on its own edge, which the closed-edge rule
    // alone would let in.
    EXPECT_FALSE(Rect(5, 5, 0, 10).contains({5, 5}));
    EXPECT_FALSE(r.intersects(Rect(5, 5, 0, 0)));
}

class LayerRule : public enginetest::EngineTest {};

// The fitted layer: anchor (0.5, 0), y 100, y scale 0.8; the pop-up keeps the default anchor.
TEST_F(LayerRule, FittedAndUnfittedLayersPlaceTheBannerNumbers) {
    eng::Layer& fitted = *main.layer;
    fitted.setScaleY(0.8f);
    fitted.setAnchorPoint({0.5f, 0});
    fitted.setPositionY(100);
    struct Case {
        float y, expected;
    };
    // With the anchor at the bottom, layer y maps to 100 + 0.8 * y: 1070 gives 956 and -20 gives
    // 84.
    for (Case c : {Case{1070, 956}, Case{-20, 84}, Case{0, 100}}) {
        const Vec2 p = testkit::TestHost::design(fitted, {384, c.y});
        EXPECT_NEAR(p.y, c.expected, 1e-3) << "layer y " << c.y;
        EXPECT_NEAR(p.x, 384, 1e-3) << "x stays where it is";
    }
    // Widening the float to double keeps its rounding, about 0.800000012, so an exact comparison
    // with the double 0.8 does not match.
    EXPECT_GT(double(fitted.scaleY()), 0.8);  // the float just above 0.8

    eng::Layer popup;
    popup.init();
    popup.setScaleY(0.8f);
    // A layer's anchor is only the pivot for scaling and does not shift the layer. The default
    // pivot is the middle, y 512, so the bottom edge moves to 512 - 0.8 * 512 = 102.4 and the top
    // to 921.6.
    EXPECT_NEAR(popup.convertToWorldSpace({0, 0}).y, 102.4, 1e-3);
    EXPECT_NEAR(popup.convertToWorldSpace({100, 1024}).y, 921.6, 1e-3);
    EXPECT_NEAR(popup.convertToWorldSpace({100, 0}).x, 100, 1e-3);
}

TEST_F(LayerRule, ConversionsRoundTripThroughTheSqueezedLayer) {
    eng::Layer& layer = *main.layer;
    layer.setScaleY(0.8f);
    layer.setAnchorPoint({0.5f, 0});
    layer.setPositionY(100);
    auto* frame = sprite("frame.png");
    frame->setPosition(300, 700);
    frame->setScale(1.5f);
    frame->setRotation(30);
    auto* child = sprite("child.png", frame);
    child->setPosition(10, 5);

    // Squeezing y above a turned frame adds a shear, so the way back must invert the whole chain
    // of transforms; undoing one summed angle and scale would miss the point.
    const Vec2 world = child->convertToWorldSpace({3, 4});
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3);
    EXPECT_NEAR(back.y, 4, 1e-3);

    eng::Touch t;
    // The touch location is in design space, here (250, 100 + 0.8 * 600) = (250, 580).
    t.location = testkit::TestHost::design(layer, {250, 600});
    const Vec2 inLayer = layer.convertTouchToNodeSpace(t);
    EXPECT_NEAR(inLayer.x, 250, 1e-3);
    EXPECT_NEAR(inLayer.y, 600, 1e-3);

    // A child's point in the layer's space, as the scenes convert a spot on the character.
    const Vec2 inFrame = child->convertToSpaceOf(*frame, {0, 0});
    // Going through the frame and going straight to the layer must agree, whichever ancestor a
    // caller converts through.
    const Vec2 viaLayer = frame->convertToSpaceOf(layer, inFrame);
    const Vec2 direct = child->convertToSpaceOf(layer, {0, 0});
    EXPECT_NEAR(viaLayer.x, direct.x, 1e-3);
    EXPECT_NEAR(viaLayer.y, direct.y, 1e-3);
}

TEST(LayerWithoutStage, CanBeBuiltAndDestroyedWithNoEngine) {
    // The test means nothing if a stage is left over from elsewhere, so it stops here in that
    // case. The check at the end shows that neither the action nor the destruction created one.
    ASSERT_FALSE(eng::Stage::exists());
    auto layer = std::make_unique<eng::Layer>();
    layer->addChild(eng::Node::create(), 0, 101);
    layer->runAction(eng::Delay(1));
    EXPECT_EQ(layer->getChildByTag(101)->tag(), 101);
    layer.reset();
    EXPECT_FALSE(eng::Stage::exists());
}

}  // namespace
