/*
 * Reduces a region of the canvas to the mean colours of square cells, then compares two such grabs
 * cell by cell. The grabs must have the same grid for the cells to be paired.
 */
#include "tests/e2e/pixel_difference.h"

#include <algorithm>
#include <cstdlib>

#include "engine/sdl/offscreen_canvas.h"

namespace pixels {

Grab grab(const eng::OffscreenCanvas& canvas, PixelBox box, int cell) {
    Grab g;
    const int x0 = std::max(0, box.x), y0 = std::max(0, box.y);
    const int x1 = std::min(canvas.width(), box.x + box.w), y1 = std::min(canvas.height(), box.y + box.h);
    // A box wholly outside the canvas would give a negative size; it becomes zero and yields no
    // cells.
    g.box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    g.cell = std::max(1, cell);
    // Whole cells only: a width of 20 with cells of 6 gives 3 columns, and the last 2 pixels are
    // left out.
    g.columns = g.box.w / g.cell;
    g.rows = g.box.h / g.cell;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            long sum[3] = {0, 0, 0};
            for (int y = 0; y < g.cell; ++y)
                for (int x = 0; x < g.cell; ++x) {
                    eng::Color4B p = canvas.pixel(x0 + c * g.cell + x, y0 + r * g.cell + y);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                }
            const long n = long(g.cell) * g.cell;
            g.means.push_back(
                {std::uint8_t(sum[0] / n), std::uint8_t(sum[1] / n), std::uint8_t(sum[2] / n), 255});
        }
    return g;
}

double changedShare(const Grab& before, const Grab& after, int tolerance) {
    if (before.means.size() != after.means.size() || before.columns != after.columns) return 1;
    if (before.means.empty()) return 0;
    int changed = 0;
    for (std::size_t i = 0; i < before.means.size(); ++i) {
        const eng::Color4B a = before.means[i], b = after.means[i];
        // The channel that moved most decides. With a tolerance of 24, a move of 24 is unchanged
        // and 25 is changed.
        const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        changed += most > tolerance;
    }
    return double(changed) / double(before.means.size());
}

}  // namespace pixels
