// A running scene with one fitted-size layer on a fresh headless stage, for the engine's own tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"
#include "tests/support/test_host.h"

namespace enginetest {

struct SceneWithLayer {
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};

// A scene holding one set-up layer; the stage runs it at once when it has no scene yet.
inline SceneWithLayer makeScene(eng::ScenePtr& owner) {
    owner = eng::Scene::create();
    auto layer = std::make_unique<eng::Layer>();
    layer->init();
    SceneWithLayer out;
    out.scene = owner.get();
    out.layer = owner->addChild(std::move(layer));
    return out;
}

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        host.stage().setDesignResolution({768, 1024});
        eng::ScenePtr s;
        main = makeScene(s);
        host.stage().runWithScene(std::move(s));
    }
    eng::Sprite* sprite(const std::string& file, eng::Node* parent = nullptr, int z = 0) {
        host.stage().textures().define(file, 40, 20);
        return (parent ? parent : main.layer)->addChild(eng::Sprite::create(file), z);
    }
    testkit::TestHost host;
    SceneWithLayer main;
};

}  // namespace enginetest
