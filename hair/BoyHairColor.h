// The boy's hair colour (his sixth activity); it hands over to his hair spa's colour-wash visit.
#pragma once

#include <memory>

#include "hair/HairColor.h"

class BoyHairColor : public HairColor {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<BoyHairColor> create();
    BoyHairColor();

    // His colour layers and their markers by hair style: 2 to 4, two for any style outside 1 to 10.
    static DyeMarkers MarkersFor(int hairStyle);
};
