// The girl's face spa (her second activity): the boy's scene with her face, a hair cap and her own
// patch and shower spots; its Next leads to her hair spa.
#pragma once

#include <memory>

#include "face/FaceSpa.h"

class GirlFaceSpa : public FaceSpa {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<GirlFaceSpa> create();
    GirlFaceSpa();
};
