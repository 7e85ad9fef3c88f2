// Comparing two moments of the offscreen screen: a region is grabbed as cells of averaged colour,
// so a picture shifted by a pixel or two (a breathing customer, a turning clock hand) barely counts
// while a layer that appears, changes colour or goes away changes many cells.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace eng {
class OffscreenCanvas;
}

namespace pixels {

// A rectangle of pixels, (0, 0) the top-left one.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Grab {
    PixelBox box;
    int cell = 6;  // cells are cell x cell pixels
    int columns = 0, rows = 0;
    std::vector<eng::Color4B> means;  // row by row
};

// The region's cells (clipped to the canvas; an empty box gives no cells).
Grab grab(const eng::OffscreenCanvas& canvas, PixelBox box, int cell = 6);

// The share (0..1) of cells whose mean colour moved by more than `tolerance` in some channel;
// two grabs of different boxes compare as fully changed.
double changedShare(const Grab& before, const Grab& after, int tolerance = 24);

}  // namespace pixels
