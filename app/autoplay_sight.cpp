/*
 * Flattens a recorded frame into a list of pictures that can be searched by name. The list keeps
 * the drawing order, which top() relies on to find the front-most match.
 */
#include "app/autoplay_sight.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace autoplay {

// Measured along the picture's own edges, so it also holds when the picture is turned: (0.5, 0.5)
// is the middle, (1, 0) the lower-right corner.
eng::Vec2 Seen::at(float fx, float fy) const {
    const eng::Vec2 across = corner[1] - corner[0], up = corner[3] - corner[0];
    return corner[0] + across * fx + up * fy;
}

namespace {

eng::Rect boxOf(const eng::Quad& q) {
    float x0 = q.corner[0].position.x, x1 = x0, y0 = q.corner[0].position.y, y1 = y0;
    for (const eng::Vertex& v : q.corner) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

eng::Rect cut(const eng::Rect& a, const eng::Rect& clip) {
    const float x0 = std::max(a.minX(), clip.minX()), y0 = std::max(a.minY(), clip.minY());
    const float x1 = std::min(a.maxX(), clip.maxX()), y1 = std::min(a.maxY(), clip.maxY());
    // Without the floor at 0, a picture wholly outside its clip would get a negative size: spans 0
    // to 10 and 20 to 30 give 10 - 20.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

Sight::Sight(const eng::RecordingRenderer& drawn) {
    for (const auto& item : drawn.items()) {
        if (item.kind != eng::RecordingRenderer::Item::QuadItem) continue;
        Seen s;
        s.picture = item.picture;
        for (int i = 0; i < 4; ++i) s.corner[i] = item.quad.corner[i].position;
        s.box = boxOf(item.quad);
        // Only the box is cut; the corners stay whole, so at() still refers to the full picture
        // while centre() gives the middle of the part left.
        if (item.clipped) s.box = cut(s.box, item.rect);
        s.alpha = item.color.a;
        // The absolute value makes a mirrored picture count like a plain one.
        s.uSpan = std::fabs(item.quad.corner[1].u - item.quad.corner[0].u);
        seen_.push_back(std::move(s));
    }
}

Sight Sight::of(eng::Stage& stage) {
    eng::RecordingRenderer recording;
    stage.draw(recording);
    return Sight(recording);
}

// The pointers lead into this Sight's own list and must not outlive it.
std::vector<const Seen*> Sight::named(const std::string& picture) const {
    std::vector<const Seen*> out;
    for (const Seen& s : seen_)
        if (s.picture == picture && s.alpha >= kFaintAlpha && !s.box.empty()) out.push_back(&s);
    return out;
}

const Seen* Sight::top(const std::string& picture) const {
    auto found = named(picture);
    return found.empty() ? nullptr : found.back();
}

}  // namespace autoplay
