// Window pixels to design space and back: the design space is stretched over the window, each axis on
// its own (no borders, no cropping); window y grows downwards, design y upwards.
#pragma once

#include "engine/geometry.h"

namespace eng {

inline Vec2 windowToDesign(Vec2 pixel, Size window, Size design) {
    if (window.width <= 0 || window.height <= 0) return {};
    return {pixel.x / window.width * design.width, (1 - pixel.y / window.height) * design.height};
}

inline Vec2 designToWindow(Vec2 p, Size window, Size design) {
    if (design.width <= 0 || design.height <= 0) return {};
    return {p.x / design.width * window.width, (1 - p.y / design.height) * window.height};
}

}  // namespace eng
