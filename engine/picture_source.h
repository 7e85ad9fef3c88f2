// The pictures the game names: sizes from real PNGs under resources/ when present, else from the
// pictures manifest (resources/pictures.manifest), with the look of each placeholder.
#pragma once

#include "engine/texture.h"

namespace eng {

// The resolver the stage installs into its texture cache.
PictureResolver defaultPictureResolver();

}  // namespace eng
