// Pictures made ahead of the frames that draw them. A scene names all its pictures when it is set up,
// but their pixels used to be made by the first frame that drew each one, so the first frames of a
// scene stalled. The window loop makes them in slices of time instead, while the fade still shows the
// scene before, and whatever a scene adds later is made before it is drawn.
#pragma once

#include <cstddef>

#include "engine/sdl/sdl_renderer.h"
#include "engine/texture.h"

namespace eng {

struct PicturesAhead {
    std::size_t waiting = 0;  // pictures still to make
    double waitingPixels = 0, madePixels = 0;
};

// Makes, for `renderer`, the pictures that nodes hold and that it has not made yet, until `budget`
// seconds have passed (a picture once begun is finished; budget < 0: no limit).
PicturesAhead makePicturesAhead(const TextureCache& cache, SdlRenderer& renderer, double budget);

}  // namespace eng
