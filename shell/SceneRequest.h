// Scene changes asked for by a scene. Only the running scene may ask: one whose fade away has
// started, or that is covered, asks for nothing, so a late callback cannot open a second scene.
#pragma once

#include <functional>

#include "engine/layer.h"
#include "engine/node.h"

using SceneMaker = std::function<eng::ScenePtr()>;

// Does the node belong to the scene that runs and is not leaving?
bool IsSceneActive(const eng::Node* from);
// Each makes the new scene only when the request is allowed; true when it was made.
bool ReplaceSceneFrom(const eng::Node* from, const SceneMaker& make, float fadeSeconds);
bool ReplaceAllScenesFrom(const eng::Node* from, const SceneMaker& make, float fadeSeconds);
bool PushSceneFrom(const eng::Node* from, const SceneMaker& make);
bool PopSceneFrom(const eng::Node* from);
