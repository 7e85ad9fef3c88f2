#include "app/levels.h"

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
#include "shell/SceneRegistry.h"

// Each activity scene adds one line here when it is built.
void RegisterAllLevelScenes() {
    RegisterSceneFactory("BoyFacial", &BoyFacial::createScene);
    RegisterSceneFactory("GirlFacial", &GirlFacial::createScene);
    RegisterSceneFactory("BoyFaceSpa", &BoyFaceSpa::createScene);
    RegisterSceneFactory("BoyBeardStyle", &BoyBeardStyle::createScene);
    RegisterSceneFactory("GirlFaceSpa", &GirlFaceSpa::createScene);
    RegisterSceneFactory("BoyHairSpa", &BoyHairSpa::createScene);
    RegisterSceneFactory("GirlHairSpa", &GirlHairSpa::createScene);
    RegisterSceneFactory("BoyHairColor", &BoyHairColor::createScene);
    RegisterSceneFactory("GirlHairColor", &GirlHairColor::createScene);
    RegisterSceneFactory("GirlHairCut", &GirlHairCut::createScene);
    RegisterSceneFactory("GirlHairStyle", &GirlHairStyle::createScene);
    RegisterSceneFactory("BoyHairStyle", &BoyHairStyle::createScene);
    RegisterSceneFactory("DressupView", &DressupView::createScene);
    RegisterSceneFactory("MakeUp", &MakeUp::createScene);
}
