// The engine demo: one scene with placeholder sprites (turned, scaled, see-through), a particle burst,
// a waving skeleton and a clipped page view, all from the demo's own files in app/demo/.
#pragma once

#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/stage.h"

namespace demo {

// Where the demo's particle and skeleton files live.
const char* assetFolder();

// Points the resource root at the demo's files and gives the demo's pictures their sizes and looks.
void installDemoAssets(eng::Stage& stage);

// The scene; the stage must exist and have its design resolution (768 x 1024).
eng::ScenePtr createDemoScene();

// Colours a screenshot can be checked against.
constexpr eng::Color4B kBackdrop{40, 50, 110, 255};
constexpr eng::Color4B kRed{220, 40, 40, 255};
constexpr eng::Color4B kGreen{40, 190, 80, 255};
constexpr eng::Color4B kFirstPage{250, 140, 30, 255};
constexpr eng::Color4B kSecondPage{40, 210, 230, 255};

}  // namespace demo
