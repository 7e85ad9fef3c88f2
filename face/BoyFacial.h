// The boy's facial (his level 1).
#pragma once

#include "engine/layer.h"
#include "face/FacialScene.h"

class BoyFacial : public FacialScene {
  public:
    BoyFacial();
    static eng::ScenePtr createScene();
};
