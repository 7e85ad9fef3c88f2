// The girl's facial (her level 1): the boy's, with her hair cap put on first.
#pragma once

#include "engine/layer.h"
#include "face/FacialScene.h"

class GirlFacial : public FacialScene {
  public:
    GirlFacial();
    static eng::ScenePtr createScene();
};
