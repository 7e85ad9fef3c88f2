#include "app/levels.h"

#include <cstdio>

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
    {.name = "BoyBeardStyle", .create = &BoyBeardStyle::createScene},
    {.name = "GirlFaceSpa", .create = &GirlFaceSpa::createScene},
    {.name = "BoyHairSpa", .create = &BoyHairSpa::createScene},
    {.name = "GirlHairSpa", .create = &GirlHairSpa::createScene},
    {.name = "BoyHairColor", .create = &BoyHairColor::createScene},
    {.name = "GirlHairColor", .create = &GirlHairColor::createScene},
    {.name = "GirlHairCut", .create = &GirlHairCut::createScene},
    {.name = "GirlHairStyle", .create = &GirlHairStyle::createScene},
    {.name = "BoyHairStyle", .create = &BoyHairStyle::createScene},
    {.name = "DressupView", .create = &DressupView::createScene},
    {.name = "MakeUp", .create = &MakeUp::createScene},
};

}  // namespace

// A scene class no level opens stays unregistered; a scene a level names with no class behind it is
// reported, and that level opens nothing, like a level outside the order.
void RegisterAllLevelScenes() {
    for (const SceneClass& c : kSceneClasses)
        if (InLevelOrder(c.name)) RegisterSceneFactory(c.name, c.create);
    for (int charNo : {1, 2})
        for (const char* scene : LevelsOf(charNo).scenes)
            if (!FindSceneFactory(scene))
                std::fprintf(stderr, "salon: the level order names %s, a scene class there is not\n", scene);
}
