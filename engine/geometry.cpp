/*
 * Tests rectangles for hits and overlap, and builds, chains, inverts and applies 2D maps. Angles
 * and inverses are worked out in double and narrowed to float at the end, which limits the
 * rounding error.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace eng {

bool Rect::contains(Vec2 p) const {
    if (empty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersects(const Rect& o) const {
    if (empty() || o.empty()) return false;
    // Shared edges count: spans 0..10 and 10..20 meet at 10.
    return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
}

Affine Affine::rotateClockwise(float degrees) {
    // Quarter turns are exact, so a 90 degree turn leaves no stray 1e-8 terms.
    const double turns = std::fmod(double(degrees), 360.0);
    if (std::fmod(turns, 90.0) == 0) {
        // The extra + 4 brings negative turns into 0..3: -90 gives -1 and then 3, the same as 270.
        // For 90, q = 1 sends (1, 0) to (0, -1), which is clockwise with y up.
        const int q = (int(turns / 90.0) % 4 + 4) % 4;
        const float cs[4] = {1, 0, -1, 0}, sn[4] = {0, 1, 0, -1};
        return {cs[q], -sn[q], sn[q], cs[q], 0, 0};
    }
    const double r = double(degrees) * std::numbers::pi / 180.0;
    const float c = float(std::cos(r)), s = float(std::sin(r));
    return {c, -s, s, c, 0, 0};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverted() const {
    const double det = double(a) * d - double(b) * c;
    if (det == 0 || !std::isfinite(det)) {
        // Every point goes far beyond any screen, so a collapsed node is never hit.
        return {0, 0, 0, 0, 1e9f, 1e9f};
    }
    const double inv = 1.0 / det;
    const double na = d * inv, nb = -b * inv, nc = -c * inv, nd = a * inv;
    // The shift has to be undone through the inverse of the linear part: for scale 2 and shift 10
    // the inverse has scale 0.5 and shift -5, so 10 maps back to 0.
    return {
        float(na), float(nb), float(nc), float(nd), float(-(na * tx + nc * ty)), float(-(nb * tx + nd * ty))};
}

Rect Affine::applyRect(const Rect& r) const {
    // All four corners are mapped because a rotation can make a different corner the lowest or the
    // leftmost.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.maxX(), r.maxY()}),
                       apply({r.minX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
