#include "app/levels.h"

#include "shell/SceneRegistry.h"

// Each activity scene adds one line here when it is built.
void RegisterAllLevelScenes() {}
