// The girl's hair spa (her third activity, and her colour-wash visit after the hair colour); its Next
// leads to the hair cut, or after the colour wash to the hair style.
#pragma once

#include <memory>

#include "hair/HairSpa.h"

class GirlHairSpa : public HairSpa {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<GirlHairSpa> create();
    GirlHairSpa();
};
