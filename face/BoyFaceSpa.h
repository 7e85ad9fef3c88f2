// The boy's face spa (his second activity); its Next leads to the beard style.
#pragma once

#include <memory>

#include "face/FaceSpa.h"

class BoyFaceSpa : public FaceSpa {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<BoyFaceSpa> create();
    BoyFaceSpa();
};
