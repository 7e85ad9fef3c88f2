// The engine-only test harness: a fresh headless stage per test, fixed time steps, touches and keys
// in design space or any node's space, and queries over the running scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/platform.h"
#include "engine/stage.h"

namespace testkit {

class TestHost {  // a fresh headless stage per test: HeadlessPlatform, RecordingAudio, Stage
  public:
    explicit TestHost(eng::Size screenPx = {1080, 1920}, int platformCode = 3);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    eng::Stage& stage();
    eng::RecordingAudio& audio();
    eng::HeadlessPlatform& platform();

    void launch(eng::Application& app);  // context attributes, then start-up
    void background();                   // the application's background handler
    void foreground();                   // the application's foreground handler

    void step(double dt = 1.0 / 60);  // one frame
    void advance(double seconds);     // fixed 1/60 steps, the last one partial so time lands exactly
    bool runUntil(const std::function<bool()>& pred, double timeoutSeconds);
    double now() const;
    double frameStep = 1.0 / 60;  // the step advance() and runUntil() use

    // Input in design space (768 x 1024, y up); each delivers the event, then advances one frame.
    void down(eng::Vec2 p);
    void move(eng::Vec2 p);
    void up(eng::Vec2 p);
    void cancel(eng::Vec2 p);
    void tap(eng::Vec2 p);  // down then up at the same point
    void drag(
        const std::vector<eng::Vec2>& path);  // down at the first point, a move per point, up at the last
    void key(int code);
    void back();

    // From any node's space to design space, and input there.
    static eng::Vec2 design(const eng::Node& node, eng::Vec2 local);
    void downIn(const eng::Node& n, eng::Vec2 local);
    void moveIn(const eng::Node& n, eng::Vec2 local);
    void upIn(const eng::Node& n, eng::Vec2 local);
    void tapIn(const eng::Node& n, eng::Vec2 local);

    // Queries over the running scene (or a given root).
    eng::Scene* scene() const;  // the running scene
    eng::Node* layer() const;   // its first child
    // Sprite, ProgressBar or Button (normal picture) showing that file, depth first.
    eng::Node* findByPicture(const std::string& file, eng::Node* root = nullptr) const;
    std::vector<eng::Node*> findAllByPicture(const std::string& file, eng::Node* root = nullptr) const;
    eng::Node* findByTag(int tag, eng::Node* root = nullptr) const;  // depth first
    eng::Node* find(const std::function<bool(eng::Node&)>& pred, eng::Node* root = nullptr) const;
    static std::string pictureOf(const eng::Node& n);  // "" for nodes without a picture
    bool drawn(const eng::Node& n) const;              // it and all ancestors visible, non-zero scale
    eng::Rect worldBox(const eng::Node& n) const;      // the node's own rectangle in design space
    static eng::Vec2 centreOf(const eng::Node& n);     // centre of its own rectangle, in design space

  private:
    eng::HeadlessPlatform platform_;
    eng::RecordingAudio audio_;
    std::unique_ptr<eng::Stage> stage_;
    eng::Application* app_ = nullptr;
};

}  // namespace testkit
