// The boy's hair spa (his fourth activity, and his colour-wash visit after the hair colour); its Next
// leads to the hair style, or after the colour wash to the dress-up.
#pragma once

#include <memory>

#include "hair/HairSpa.h"

class BoyHairSpa : public HairSpa {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<BoyHairSpa> create();
    BoyHairSpa();
};
