/*
 * Builds the demo scene and describes its pictures by size, shape and colour in a table.
 * installDemoAssets() points the resource root at the demo's folder and gives the stage's textures
 * a resolver that looks names up in that table. createDemoScene() then fills one layer with
 * sprites, a burst, a skeleton and a page view, which ask for their files by name, so the assets
 * have to be installed first.
 */
#include "app/demo_scene.h"

#include <map>
#include <memory>
#include <string>

#include "engine/layout.h"
#include "engine/page_view.h"
#include "engine/particles.h"
#include "engine/picture_source.h"
#include "engine/resource_path.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"

namespace demo {

namespace {

struct DemoPicture {
    int width, height;
    const char* shape;
    eng::Color4B color;
};

// Built on the first lookup and kept for the rest of the run. The entries with named colours are
// those a screenshot can be checked against.
const std::map<std::string, DemoPicture>& demoPictures() {
    static const std::map<std::string, DemoPicture> pictures = {
        {"Demo_Backdrop.png", {768, 1024, "rect", kBackdrop}},
        {"Demo_Red.png", {180, 180, "rect", kRed}},
        {"Demo_Green.png", {220, 140, "ellipse", kGreen}},
        {"Demo_Tile.png", {140, 140, "round", {240, 200, 60, 255}}},
        {"Demo_Frame.png", {200, 90, "frame", {255, 255, 255, 255}}},
        {"Demo_Caption.png", {360, 60, "text", {255, 255, 255, 255}}},
        {"Demo_Spark.png", {16, 16, "ellipse", {255, 255, 255, 255}}},
        {"Demo_Figure.png", {128, 256, "round", {150, 110, 200, 255}}},
        {"Demo_Page1.png", {300, 240, "rect", kFirstPage}},
        {"Demo_Page2.png", {300, 240, "rect", kSecondPage}},
        {"Demo_Page3.png", {300, 240, "rect", {230, 90, 170, 255}}},
    };
    return pictures;
}

std::unique_ptr<eng::Sprite> picture(const char* file, eng::Vec2 at) {
    auto s = eng::Sprite::create(file);
    s->setPosition(at);
    return s;
}

void addSprites(eng::Layer& layer) {
    // The middle of the 768 x 1024 design space. The -10 orders the backdrop behind the other
    // sprites, as the burst's 5 puts that in front.
    layer.addChild(picture("Demo_Backdrop.png", {384, 512}), -10);
    layer.addChild(picture("Demo_Red.png", {170, 840}));
    // addChild() takes ownership and hands back a plain pointer, through which the sprite is still
    // adjusted.
    auto* green = layer.addChild(picture("Demo_Green.png", {560, 840}));
    green->setRotation(30);
    auto* tile = layer.addChild(picture("Demo_Tile.png", {580, 600}));
    tile->setScale(1.2f, 0.8f);
    tile->setOpacity(180);
    // Shares the tile's position: the tile measures 168 x 112 after scaling (140 x 1.2 by 140 x
    // 0.8), the frame 200 x 90.
    auto* frame = layer.addChild(picture("Demo_Frame.png", {580, 600}));
    frame->setFlippedX(true);
    layer.addChild(picture("Demo_Caption.png", {384, 980}));
}

void addBurst(eng::Layer& layer) {
    auto burst = eng::ParticleEffect::create("demo_burst.plist");
    burst->setPosition(330, 620);
    layer.addChild(std::move(burst), 5);
}

void addFigure(eng::Layer& layer) {
    auto figure = eng::Skeleton::create("demo_figure.json", "demo_figure.atlas");
    figure->setPosition(170, 330);
    // Set up before the move below, after which figure is empty.
    figure->setAnimation(0, "wave", true);
    layer.addChild(std::move(figure));
}

void addPages(eng::Layer& layer) {
    auto view = eng::PageView::create();
    view->setContentSize({320, 260});
    view->setPosition(400, 120);
    view->setClippingEnabled(true);
    view->setIndicatorEnabled(true);
    for (const char* file : {"Demo_Page1.png", "Demo_Page2.png", "Demo_Page3.png"}) {
        auto page = eng::Layout::create();
        page->setContentSize({320, 260});
        // A 300 x 240 picture in the middle of a 320 x 260 page leaves a margin of 10 on every
        // side.
        page->addChild(picture(file, {160, 130}));
        view->addPage(std::move(page));
    }
    view->setCurrentPage(0);
    layer.addChild(std::move(view));
}

}  // namespace

const char* assetFolder() {
    return SALON_DEMO_ASSETS;
}

void installDemoAssets(eng::Stage& stage) {
    eng::setResourceRoot(assetFolder());
    // Captured by value, so the resolver can outlive this call. Names outside the table go to it;
    // if it is empty they resolve to nothing.
    auto fallback = eng::defaultPictureResolver();
    stage.textures().setResolver([fallback](const std::string& name) -> std::optional<eng::PictureInfo> {
        auto it = demoPictures().find(name);
        if (it == demoPictures().end()) return fallback ? fallback(name) : std::nullopt;
        eng::PictureInfo info;
        info.width = it->second.width;
        info.height = it->second.height;
        info.look = {it->second.shape, it->second.color};
        return info;
    });
}

eng::ScenePtr createDemoScene() {
    auto scene = eng::Scene::create();
    scene->setName("EngineDemo");
    auto layer = std::make_unique<eng::Layer>();
    // The layer is made directly, so init() is called by hand before any child goes in.
    layer->init();
    addSprites(*layer);
    addBurst(*layer);
    addFigure(*layer);
    addPages(*layer);
    scene->addChild(std::move(layer));
    return scene;
}

}  // namespace demo
