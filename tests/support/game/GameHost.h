// The game harness for scene tests: a fresh headless stage with the game's globals reset and the
// shared generator seeded, the application shell launched on it, input in the running layer's space,
// node queries, and the records of sounds and bridge calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/stage.h"
#include "shell/AppShell.h"
#include "tests/support/test_host.h"

namespace gametest {

struct BridgeCall {
    double time = 0;
    std::string method;
    std::string arg;
};

class GameHost {
  public:
    struct Options {
        eng::Size screen{1080, 1920};  // pixels
        int platformCode = 3;
        std::uint32_t seed = 1;
    };
    GameHost();
    explicit GameHost(Options options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    testkit::TestHost& host() { return host_; }
    eng::Stage& stage() { return host_.stage(); }
    eng::RecordingAudio& audio() { return host_.audio(); }
    eng::HeadlessPlatform& platform() { return host_.platform(); }
    AppShell& app() { return app_; }

    // ---- starting ---------------------------------------------------------------------------
    // The game's start-up: music, then the loading screen, which opens the main screen after 5 s.
    void launch();
    // As between levels: CHARNO set, the first loading screen opens `level` after its 5 s.
    void launchAt(int charNo, int level);
    // Launches (if not yet), then replaces the whole stack with the scene at once and runs one frame.
    void open(const std::function<eng::ScenePtr()>& createScene);
    // A plain layer in a scene of its own, for toolkit tests (no application shell involved).
    eng::Layer* openBareLayer();

    // ---- time -------------------------------------------------------------------------------
    void step(double dt = 1.0 / 60) { host_.step(dt); }
    void advance(double seconds) { host_.advance(seconds); }
    double now() const { return host_.now(); }
    bool runUntil(const std::function<bool()>& pred, double timeoutSeconds) {
        return host_.runUntil(pred, timeoutSeconds);
    }
    // Advances until the running scene has the name; false after the timeout.
    bool runUntilScene(const std::string& name, double timeoutSeconds);

    // ---- input in the running layer's space (each event, then one frame) ---------------------
    void downL(float x, float y);
    void moveL(float x, float y);
    void upL(float x, float y);
    void tapL(float x, float y);
    // Down at the start, then `moves` evenly spaced moves reaching the end over `seconds` (no up).
    void dragL(float x1, float y1, float x2, float y2, double seconds, int moves);
    // The same, in another node's space (a tool's parent, a pop-up).
    void tapIn(const eng::Node& node, eng::Vec2 local) { host_.tapIn(node, local); }
    // Taps the centre of a node's own rectangle.
    void tapNode(const eng::Node& node);
    void back() { host_.back(); }
    void key(int code) { host_.key(code); }
    // A layer point in design space.
    eng::Vec2 designOf(eng::Vec2 layerPoint) const;

    // ---- queries ----------------------------------------------------------------------------
    eng::Scene* scene() const { return host_.scene(); }
    std::string sceneName() const;
    eng::Layer* layer() const;  // the running scene's layer
    eng::Node* findByPicture(const std::string& file, eng::Node* root = nullptr) const {
        return host_.findByPicture(file, root);
    }
    std::vector<eng::Node*> findAllByPicture(const std::string& file, eng::Node* root = nullptr) const {
        return host_.findAllByPicture(file, root);
    }
    eng::Node* findByTag(int tag, eng::Node* root = nullptr) const { return host_.findByTag(tag, root); }
    eng::Node* find(const std::function<bool(eng::Node&)>& pred, eng::Node* root = nullptr) const {
        return host_.find(pred, root);
    }
    bool drawn(const eng::Node& n) const { return host_.drawn(n); }

    // ---- records ----------------------------------------------------------------------------
    const std::vector<BridgeCall>& bridgeCalls() const { return bridge_; }
    int bridgeCount(const std::string& method) const;
    void clearBridgeCalls() { bridge_.clear(); }
    // Files of every play since the last clear, in order.
    std::vector<std::string> played() { return host_.audio().played(); }
    int playCount(const std::string& file);
    void clearAudio() { host_.audio().clear(); }

  private:
    testkit::TestHost host_;
    AppShell app_;
    bool launched_ = false;
    std::vector<BridgeCall> bridge_;
};

}  // namespace gametest
