#include "app/levels.h"

#include <cstdio>
#include <string_view>

#include "face/BoyBeardStyle.h"
#include "face/BoyFaceSpa.h"
#include "face/BoyFacial.h"
#include "face/DressupView.h"
#include "face/GirlFaceSpa.h"
#include "face/GirlFacial.h"
#include "face/MakeUp.h"
#include "hair/BoyHairColor.h"
#include "hair/BoyHairSpa.h"
#include "hair/BoyHairStyle.h"
#include "hair/GirlHairColor.h"
#include "hair/GirlHairCut.h"
#include "hair/GirlHairSpa.h"
#include "hair/GirlHairStyle.h"
#include "shell/LevelOrder.h"
#include "shell/SceneRegistry.h"

namespace {

struct SceneClass {
    const char* name;
    eng::ScenePtr (*create)();
};

// The activity scene classes there are; which of them the game opens, and when, is the level order's.
constexpr SceneClass kSceneClasses[] = {
    {.name = "BoyFacial", .create = &BoyFacial::createScene},
    {.name = "GirlFacial", .create = &GirlFacial::createScene},
    {.name = "BoyFaceSpa", .create = &BoyFaceSpa::createScene},
    {.name = "GirlFaceSpa", .create = &GirlFaceSpa::createScene},
    {.name = "BoyBeardStyle", .create = &BoyBeardStyle::createScene},
    {.name = "BoyHairSpa", .create = &BoyHairSpa::createScene},
    {.name = "GirlHairSpa", .create = &GirlHairSpa::createScene},
    {.name = "BoyHairColor", .create = &BoyHairColor::createScene},
    {.name = "GirlHairColor", .create = &GirlHairColor::createScene},
    {.name = "GirlHairCut", .create = &GirlHairCut::createScene},
    {.name = "BoyHairStyle", .create = &BoyHairStyle::createScene},
    {.name = "GirlHairStyle", .create = &GirlHairStyle::createScene},
    {.name = "MakeUp", .create = &MakeUp::createScene},
    {.name = "DressupView", .create = &DressupView::createScene},
};

}  // namespace

void RegisterAllLevelScenes() {
    for (const char* scene : AllLevelScenes()) {
        const SceneClass* found = nullptr;
        for (const SceneClass& c : kSceneClasses)
            if (std::string_view(c.name) == scene) found = &c;
        if (!found) {
            // Its level then opens nothing, like a level outside the order.
            std::fprintf(stderr, "salon: the level order names %s, a scene class there is not\n", scene);
            continue;
        }
        RegisterSceneFactory(scene, found->create);
    }
}
