// Stand-ins for the activity scenes the shell opens, so its tables can be tested without the real
// scenes: each registers under a class name and builds a plain, named scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "shell/SceneRegistry.h"

namespace shelltest {

const std::vector<std::string> kActivityNames = {
    "BoyFacial",     "BoyFaceSpa",    "BoyBeardStyle", "BoyHairSpa",  "BoyHairStyle",
    "BoyHairColor",  "GirlFacial",    "GirlFaceSpa",   "GirlHairSpa", "GirlHairCut",
    "GirlHairColor", "GirlHairStyle", "MakeUp",        "DressupView"};

inline eng::ScenePtr StubScene(const std::string& name) {
    auto scene = eng::Scene::create();
    scene->setName(name);
    auto layer = std::make_unique<eng::Layer>();
    layer->init();
    scene->addChild(std::move(layer));
    return scene;
}

// Registered after the harness has registered the real scenes, so these win for the test.
inline void RegisterStubActivities() {
    for (const auto& name : kActivityNames) RegisterSceneFactory(name, [name] { return StubScene(name); });
}

// A node that reports its own destruction.
class Tracked : public eng::Node {
  public:
    explicit Tracked(bool* destroyed) : destroyed_(destroyed) {}
    ~Tracked() override { *destroyed_ = true; }

  private:
    bool* destroyed_;
};

}  // namespace shelltest
