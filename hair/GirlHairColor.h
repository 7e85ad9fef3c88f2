// The girl's hair colour (her fifth activity); it hands over to her hair spa's colour-wash visit.
#pragma once

#include <memory>

#include "hair/HairColor.h"

class GirlHairColor : public HairColor {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<GirlHairColor> create();
    GirlHairColor();
};
