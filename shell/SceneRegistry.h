// Scene factories by class name. The level order (shell/LevelOrder.h) names the scenes the loading
// screen and the level board open; the scenes of face/ and hair/ are registered from above both
// (app/levels.cpp), so the shell includes none of them. A name with no factory opens nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/layer.h"

using SceneFactory = std::function<eng::ScenePtr()>;

void RegisterSceneFactory(const std::string& className, SceneFactory factory);
// The factory registered under the name, or an empty function.
SceneFactory FindSceneFactory(const std::string& className);
