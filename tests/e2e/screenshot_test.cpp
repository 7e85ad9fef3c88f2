// The demo scene drawn headless through the software renderer: colours where the pictures stand, the
// page view's clipping, y pointing up, and the fade's black overlay.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/demo_scene.h"
#include "engine/platform.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/stage.h"

namespace {

constexpr int kW = 540, kH = 960;  // a phone screen at half size

struct DemoStage {
    eng::HeadlessPlatform platform;
    eng::RecordingAudio audio;
    eng::Stage stage{platform, audio};
    DemoStage() {
        platform.screen = {kW, kH};
        demo::installDemoAssets(stage);
        stage.setDesignResolution({768, 1024});
        stage.runWithScene(demo::createDemoScene());
        for (int i = 0; i < 30; ++i) stage.frame(1.0 / 60);
    }
};

// The pixel under a design point (design y up, pixel y down).
eng::Color4B at(const eng::OffscreenCanvas& canvas, eng::Vec2 design) {
    return canvas.pixel(int(design.x * kW / 768), int((1024 - design.y) * kH / 1024));
}

bool near(eng::Color4B a, eng::Color4B b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string text(eng::Color4B c) {
    return std::string("(").append(std::to_string(c.r)) + ", " + std::to_string(c.g) + ", " +
           std::to_string(c.b) + ")";
}

TEST(DemoScreenshot, ColoursWherePicturesStand) {
    DemoStage demo;
    eng::OffscreenCanvas canvas(kW, kH);
    ASSERT_TRUE(canvas.ok());
    canvas.render(demo.stage);
    struct Probe {
        const char* what;
        eng::Vec2 at;
        eng::Color4B want;
    };
    const Probe probes[] = {
        {"red square, near its top-left corner", {110, 900}, demo::kRed},
        {"red square, near its bottom-right corner", {230, 780}, demo::kRed},
        {"turned green ellipse, off its label", {560, 790}, demo::kGreen},
        {"backdrop above the page view", {560, 420}, demo::kBackdrop},
        {"first page of the page view", {430, 150}, demo::kFirstPage},
        // The second page lies just right of the view: clipped away, the backdrop shows.
        {"right of the page view", {732, 250}, demo::kBackdrop},
        // Y points up: the red square stands high on the screen, not at its mirror image.
        {"mirror image of the red square", {110, 1024 - 900}, demo::kBackdrop},
    };
    for (const Probe& p : probes) {
        eng::Color4B got = at(canvas, p.at);
        EXPECT_TRUE(near(got, p.want)) << p.what << ": " << text(got) << " instead of " << text(p.want);
    }
}

TEST(DemoScreenshot, FadeDimsToBlackAndBack) {
    DemoStage demo;
    eng::OffscreenCanvas canvas(kW, kH);
    demo.stage.replaceScene(demo::createDemoScene(), 1.0f);
    demo.stage.frame(0);
    const eng::Vec2 red{110, 900};
    struct Moment {
        double seconds;  // into the fade
        double brightness;
    };
    double done = 0;
    for (Moment m : {Moment{0.25, 0.5}, Moment{0.5, 0.0}, Moment{0.75, 0.5}}) {
        demo.stage.frame(m.seconds - done);
        done = m.seconds;
        canvas.render(demo.stage);
        eng::Color4B got = at(canvas, red);
        eng::Color4B want{(unsigned char)(demo::kRed.r * m.brightness),
                          (unsigned char)(demo::kRed.g * m.brightness),
                          (unsigned char)(demo::kRed.b * m.brightness), 255};
        EXPECT_TRUE(near(got, want, 8))
            << "at " << m.seconds << " s: " << text(got) << " instead of " << text(want);
    }
}

TEST(DemoScreenshot, WritesAPng) {
    DemoStage demo;
    const std::string file = ::testing::TempDir() + "demo_shot.png";
    ASSERT_TRUE(eng::writeScreenshot(demo.stage, file, kW, kH));
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char head[8] = {};
    EXPECT_EQ(std::fread(head, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    EXPECT_FALSE(eng::writeScreenshot(demo.stage, "/no/such/folder/shot.png", kW, kH));
}

}  // namespace
