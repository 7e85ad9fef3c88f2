/*
 * Runs the application shell on a TestHost and adds what game tests need around it. Construction
 * resets the globals, seeds the generator and starts recording bridge calls. The methods ending in
 * L pass a layer point through designOf and send it on as a touch, followed by at least one frame.
 * The running layer is looked up afresh for every conversion, so input follows whichever scene is
 * showing.
 */
#include "tests/support/game/GameHost.h"

#include <algorithm>

#include "app/levels.h"
#include "engine/jni_support.h"
#include "shell/GameState.h"

namespace gametest {

GameHost::GameHost() : GameHost(Options{}) {}

GameHost::GameHost(Options options) : host_(options.screen, options.platformCode) {
    ResetGameState();
    host_.stage().random().seed(options.seed);
    RegisterAllLevelScenes();
    // The observer captures this, so the destructor has to remove it before bridge_ goes.
    eng::setStaticCallObserver([this](const std::string& method, const std::string& arg) {
        bridge_.push_back({host_.now(), method, arg});
    });
}

GameHost::~GameHost() {
    eng::setStaticCallObserver(nullptr);
}

void GameHost::launch() {
    if (launched_) return;
    launched_ = true;
    host_.launch(app_);
}

// Opens the level only as the first start: once launched_ is set, launch returns at once.
void GameHost::launchAt(int charNo, int level) {
    CHARNO = charNo;
    app_.SetFirstLevel(level);
    launch();
}

void GameHost::open(const std::function<eng::ScenePtr()>& createScene) {
    launch();
    stage().replaceAllScenes(createScene(), 0);
    step();
}

eng::Layer* GameHost::openBareLayer() {
    auto scene = eng::Scene::create();
    scene->setName("Bare");
    auto layer = std::make_unique<eng::Layer>();
    layer->init();
    // The scene takes ownership here, so the returned pointer is good only while that scene keeps
    // the layer.
    eng::Layer* raw = scene->addChild(std::move(layer));
    if (stage().runningScene()) {
        stage().replaceAllScenes(std::move(scene), 0);
    } else {
        stage().runWithScene(std::move(scene));
    }
    step();
    return raw;
}

bool GameHost::runUntilScene(const std::string& name, double timeoutSeconds) {
    return host_.runUntil([&] { return sceneName() == name; }, timeoutSeconds);
}

std::string GameHost::sceneName() const {
    eng::Scene* s = host_.scene();
    return s ? s->name() : std::string();
}

eng::Layer* GameHost::layer() const {
    return dynamic_cast<eng::Layer*>(host_.layer());
}

eng::Vec2 GameHost::designOf(eng::Vec2 layerPoint) const {
    eng::Layer* l = layer();
    return l ? testkit::TestHost::design(*l, layerPoint) : layerPoint;
}

void GameHost::downL(float x, float y) {
    host_.down(designOf({x, y}));
}
void GameHost::moveL(float x, float y) {
    host_.move(designOf({x, y}));
}
void GameHost::upL(float x, float y) {
    host_.up(designOf({x, y}));
}
void GameHost::tapL(float x, float y) {
    // Converted once, so the up lands on the same design point even if the down shifts the layer.
    host_.tap(designOf({x, y}));
}

// Each move is followed by its share of the time: 0.5 s with 5 moves gives one every 0.1 s, the
// last followed by 0.1 s as well. The frame after the down comes on top of `seconds`. With no
// moves the finger stays down at the start.
void GameHost::dragL(float x1, float y1, float x2, float y2, double seconds, int moves) {
    stage().touchDown(designOf({x1, y1}));
    step();
    if (moves <= 0) return;
    const double gap = seconds / moves;
    for (int i = 1; i <= moves; ++i) {
        float t = float(i) / float(moves);
        stage().touchMove(designOf({x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}));
        advance(gap);
    }
}

void GameHost::tapNode(const eng::Node& node) {
    host_.tap(testkit::TestHost::centreOf(node));
}

int GameHost::bridgeCount(const std::string& method) const {
    return int(std::count_if(bridge_.begin(), bridge_.end(),
                             [&](const BridgeCall& c) { return c.method == method; }));
}

int GameHost::playCount(const std::string& file) {
    auto files = played();
    return int(std::count(files.begin(), files.end(), file));
}

}  // namespace gametest
