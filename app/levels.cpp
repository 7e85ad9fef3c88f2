#include "app/levels.h"

#include "face/BoyFaceSpa.h"
#include "face/GirlFaceSpa.h"
#include "shell/SceneRegistry.h"

// Each activity scene adds one line here when it is built.
void RegisterAllLevelScenes() {
    RegisterSceneFactory("BoyFaceSpa", &BoyFaceSpa::createScene);
    RegisterSceneFactory("GirlFaceSpa", &GirlFaceSpa::createScene);
}
