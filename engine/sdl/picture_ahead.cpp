/*
 * Walks the textures in use, prepares those the renderer has not made until time runs out, and
 * tallies made and waiting pixels for the caller.
 */
#include "engine/sdl/picture_ahead.h"

#include <SDL.h>

namespace eng {

PicturesAhead makePicturesAhead(const TextureCache& cache, SdlRenderer& renderer, double budget) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    PicturesAhead result;
    cache.forEachInUse([&](const Texture& texture) {
        if (renderer.isMade(texture)) return;
        const double pixels = double(texture.width) * double(texture.height);
        // Over budget, the walk goes on just to count; a budget of 0 makes nothing, as elapsed
        // time is never below it.
        if (budget >= 0 && double(SDL_GetPerformanceCounter() - start) * tick >= budget) {
            ++result.waiting;
            result.waitingPixels += pixels;
            return;
        }
        renderer.prepare(texture);
        result.madePixels += pixels;
    });
    return result;
}

}  // namespace eng
