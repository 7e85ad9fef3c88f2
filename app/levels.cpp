#include "app/levels.h"

#include "face/BoyFaceSpa.h"
#include "face/BoyFacial.h"
#include "face/GirlFaceSpa.h"
#include "face/GirlFacial.h"
#include "shell/SceneRegistry.h"

// Each activity scene adds one line here when it is built.
void RegisterAllLevelScenes() {
    RegisterSceneFactory("BoyFacial", &BoyFacial::createScene);
    RegisterSceneFactory("GirlFacial", &GirlFacial::createScene);
    RegisterSceneFactory("BoyFaceSpa", &BoyFaceSpa::createScene);
    RegisterSceneFactory("GirlFaceSpa", &GirlFaceSpa::createScene);
}
