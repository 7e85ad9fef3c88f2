// Progress bars: the shown part of the picture for the game's horizontal and vertical bars, the clamp
// of the percentage, progress-to from the current value and the drawn quad.
#include "engine/progress_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/stage.h"
#include "tests/support/test_host.h"
#include "tests/support/test_names.h"

namespace {

using eng::ProgressBar;
using eng::Rect;
using eng::Vec2;

class ProgressBarTest : public ::testing::Test {
  protected:
    // The sides differ, 200 against 40, so a bar that mixed up width and height would show it.
    void SetUp() override { host.stage().textures().define("bar.png", 200, 40); }

    // The midpoint is the place in the picture, in fractions, that the shown part grows from. The
    // rate picks the axes that change: with {1, 0} the width follows the percentage while the
    // height stays full.
    std::unique_ptr<ProgressBar> makeBar(Vec2 midpoint, Vec2 rate, float percentage) {
        auto bar = ProgressBar::create("bar.png");
        bar->setType(ProgressBar::Type::Bar);
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate(rate);
        bar->setPercentage(percentage);
        return bar;
    }

    // The host is built with the fixture, before SetUp uses its stage, so each test starts with
    // its own texture cache.
    testkit::TestHost host;
};

// The expected rectangle is in fractions of the picture from its bottom left corner, not in
// pixels.
struct FractionCase {
    const char* what;
    Vec2 midpoint, rate;
    float percentage;
    Rect expected;
};

class VisibleFraction : public ProgressBarTest, public ::testing::WithParamInterface<FractionCase> {};

TEST_P(VisibleFraction, GrowsFromTheMidpointAlongTheRate) {
    const FractionCase& c = GetParam();
    // The bar is a temporary that is destroyed at the end of this statement, so the rectangle is
    // copied out rather than referred to.
    const Rect f = makeBar(c.midpoint, c.rate, c.percentage)->visibleFraction();
    EXPECT_NEAR(f.minX(), c.expected.minX(), 1e-6) << c.what;
    EXPECT_NEAR(f.minY(), c.expected.minY(), 1e-6) << c.what;
    EXPECT_NEAR(f.size.width, c.expected.size.width, 1e-6) << c.what;
    EXPECT_NEAR(f.size.height, c.expected.size.height, 1e-6) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    ProgressBar, VisibleFraction,
    ::testing::Values(
        // The horizontal bar fills from its left edge to the right.
        FractionCase{"horizontal 0", {0, 0.5f}, {1, 0}, 0, Rect(0, 0, 0, 1)},
        FractionCase{"horizontal 37.5", {0, 0.5f}, {1, 0}, 37.5f, Rect(0, 0, 0.375f, 1)},
        FractionCase{"horizontal 100", {0, 0.5f}, {1, 0}, 100, Rect(0, 0, 1, 1)},
        // The vertical bar fills from the bottom upward.
        FractionCase{"vertical 0", {0, 0}, {0, 1}, 0, Rect(0, 0, 1, 0)},
        FractionCase{"vertical 37.5", {0, 0}, {0, 1}, 37.5f, Rect(0, 0, 1, 0.375f)},
        FractionCase{"vertical 100", {0, 0}, {0, 1}, 100, Rect(0, 0, 1, 1)},
        // A midpoint inside grows both ways, and a span that would stick out is pushed back in.
        FractionCase{"centred", {0.5f, 0.5f}, {1, 0}, 50, Rect(0.25f, 0, 0.5f, 1)},
        FractionCase{"near the right edge", {0.9f, 0.5f}, {1, 0}, 50, Rect(0.5f, 0, 0.5f, 1)},
        FractionCase{"top edge", {0, 1}, {0, 1}, 25, Rect(0, 0.75f, 1, 0.25f)}),
    [](const auto& info) { return testnames::Camel(info.param.what); });

// NaN needs a case of its own, because every ordered comparison with it is false and a clamp made
// of plain comparisons can let it through. Here it must read as 0, while infinity is simply too
// large and reads as 100.
TEST_F(ProgressBarTest, PercentageIsClampedOnSet) {
    struct Case {
        float set, read;
    };
    const std::vector<Case> cases{{150, 100},
                                  {100, 100},
                                  {99.2f, 99.2f},
                                  {-5, 0},
                                  {0, 0},
                                  {std::numeric_limits<float>::quiet_NaN(), 0},
                                  {std::numeric_limits<float>::infinity(), 100}};
    auto bar = makeBar({0, 0.5f}, {1, 0}, 0);
    for (const Case& c : cases) {
        bar->setPercentage(c.set);
        EXPECT_FLOAT_EQ(bar->percentage(), c.read) << c.set;
    }
    // A count of 200 shows the bar full.
    bar->setPercentage(200);
    EXPECT_FLOAT_EQ(bar->visibleFraction().size.width, 1);
}

TEST_F(ProgressBarTest, TakesThePictureSize) {
    auto bar = ProgressBar::create("bar.png");
    EXPECT_EQ(bar->contentSize(), (eng::Size{200, 40}));
    EXPECT_EQ(bar->file(), "bar.png");
}

TEST_F(ProgressBarTest, ProgressToRunsFromTheCurrentValue) {
    auto scene = eng::Scene::create();
    // The raw pointer stays good after the scene is moved into the stage below, since the move
    // passes on ownership and leaves the scene and its children where they are.
    ProgressBar* bar = scene->addChild(makeBar({0, 0}, {0, 1}, 100));
    host.stage().runWithScene(std::move(scene));
    host.step(0);
    bar->runAction(eng::ProgressTo(0.2, 0));
    host.advance(0.1);
    EXPECT_NEAR(bar->percentage(), 50, 0.5);
    host.advance(0.1);
    EXPECT_FLOAT_EQ(bar->percentage(), 0);

    bar->setPercentage(40);
    bar->runAction(eng::ProgressTo(1, 60));
    host.advance(0.5);
    // Halfway from 40 to 60 is 50. A run that started from 0 would be at 30 here, so the value
    // shows that the action reads its start from the bar.
    EXPECT_NEAR(bar->percentage(), 50, 0.5);
    host.advance(0.5);
    EXPECT_FLOAT_EQ(bar->percentage(), 60);
}

TEST_F(ProgressBarTest, DrawsOneQuadOverTheShownPart) {
    auto scene = eng::Scene::create();
    ProgressBar* bar = scene->addChild(makeBar({0, 0.5f}, {1, 0}, 37.5f));
    bar->setPosition(300, 500);  // centred: the picture spans x 200..400, y 480..520
    host.stage().runWithScene(std::move(scene));
    host.step(0);

    // Draws the whole stage into a new renderer each time and keeps only this picture's items, so
    // the count is not disturbed by anything else drawn.
    auto quads = [&] {
        eng::RecordingRenderer renderer;
        renderer.begin({768, 1024});
        host.stage().draw(renderer);
        std::vector<eng::RecordingRenderer::Item> out;
        for (const auto& item : renderer.items())
            if (item.picture == "bar.png") out.push_back(item);
        return out;
    };
    auto drawn = quads();
    ASSERT_EQ(drawn.size(), 1u);
    const eng::Quad& q = drawn[0].quad;
    // Corners 0 and 1 run along the bottom edge and corner 2 lies on the top one. The shown width
    // is 0.375 x 200 = 75, which puts the right side at 275.
    EXPECT_NEAR(q.corner[0].position.x, 200, 1e-3);
    EXPECT_NEAR(q.corner[1].position.x, 275, 1e-3);  // 37.5 % of 200
    EXPECT_NEAR(q.corner[0].position.y, 480, 1e-3);
    EXPECT_NEAR(q.corner[2].position.y, 520, 1e-3);
    EXPECT_NEAR(q.corner[0].u, 0, 1e-6);
    // The texture coordinate stops at the same fraction as the quad, so the picture is cut off and
    // not squeezed into the shorter bar.
    EXPECT_NEAR(q.corner[1].u, 0.375, 1e-6);
    // Only the span is checked, as v may run up or down the picture.
    EXPECT_NEAR(std::abs(q.corner[2].v - q.corner[0].v), 1, 1e-6);

    bar->setPercentage(0);
    // An empty bar must issue no quad at all, not one of zero width.
    EXPECT_TRUE(quads().empty());
}

}  // namespace
