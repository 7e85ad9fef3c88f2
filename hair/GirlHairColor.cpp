#include "hair/GirlHairColor.h"

#include "engine/strf.h"

namespace {

// Her hair always carries two layers, rubbed over two tall markers on either side of her head.
DyeMarkers Markers(int) {
    return {.count = 2, .points = {{{278, 616}, {474, 602}}}, .scaleX = 1.5f, .scaleY = 4};
}

std::string LayerFile(int, int colour, int k) {
    return eng::strf("GHColor_Hclr%d_%d.png", colour, k);
}

const HairColorLook kGirlLook{.who = Who::Girl, .markersFor = &Markers, .layerFile = &LayerFile};

}  // namespace

eng::ScenePtr GirlHairColor::createScene() {
    return MakeScene<GirlHairColor>("GirlHairColor");
}

std::unique_ptr<GirlHairColor> GirlHairColor::create() {
    return MakeLayer<GirlHairColor>();
}

GirlHairColor::GirlHairColor() : HairColor("GirlHairColor", kGirlLook) {}
