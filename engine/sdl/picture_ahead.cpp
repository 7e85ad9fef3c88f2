#include "engine/sdl/picture_ahead.h"

#include <SDL.h>

namespace eng {

std::size_t makePicturesAhead(const TextureCache& cache, SdlRenderer& renderer, double budget) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    std::size_t waiting = 0;
    cache.forEachInUse([&](const Texture& texture) {
        if (renderer.isMade(texture)) return;
        if (budget >= 0 && double(SDL_GetPerformanceCounter() - start) * tick >= budget) {
            ++waiting;
            return;
        }
        renderer.prepare(texture);
    });
    return waiting;
}

}  // namespace eng
