// How every scene class builds itself: the factory constructs the layer and runs its set-up handler
// (null when that fails), and createScene wraps it in a new scene named after the class.
#pragma once

#include <memory>

#include "engine/layer.h"

template <class T>
std::unique_ptr<T> CreateSceneLayer() {
    auto layer = std::make_unique<T>();
    if (!layer->init()) return nullptr;
    return layer;
}

template <class T>
eng::ScenePtr MakeScene(const char* className) {
    auto scene = eng::Scene::create();
    scene->setName(className);
    if (auto layer = CreateSceneLayer<T>()) {
        layer->setName(className);
        scene->addChild(std::move(layer));
    }
    return scene;
}
