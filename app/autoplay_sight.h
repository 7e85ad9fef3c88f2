// What the screen shows in one frame, read from the draw list: every drawn picture with its corners,
// box, opacity and the part of the picture drawn. The autoplayer decides only from this.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"

namespace eng {
class Stage;
}

namespace autoplay {

struct Seen {
    std::string picture;
    eng::Vec2 corner[4];  // lower-left, lower-right, upper-right, upper-left, design space
    eng::Rect box;        // axis-aligned box of the corners, cut to the clip when there is one
    int alpha = 255;
    float uSpan = 1;  // how much of the picture's width is drawn (a filling bar draws less)
    // The point at the fractions (fx, fy) of the picture, as an anchor point names it.
    eng::Vec2 at(float fx, float fy) const;
    eng::Vec2 centre() const { return {box.midX(), box.midY()}; }
};

class Sight {
  public:
    Sight() = default;
    explicit Sight(const eng::RecordingRenderer& drawn);
    // Draws the stage's running scene into a recording and reads it.
    static Sight of(eng::Stage& stage);

    const std::vector<Seen>& all() const { return seen_; }
    // Every drawn, visible (not see-through) picture of that name, in drawing order.
    std::vector<const Seen*> named(const std::string& picture) const;
    // The last drawn (top-most) visible picture of that name, or null.
    const Seen* top(const std::string& picture) const;
    bool shows(const std::string& picture) const { return top(picture) != nullptr; }

  private:
    std::vector<Seen> seen_;
};

// A picture this faint is taken as not shown.
constexpr int kFaintAlpha = 8;

}  // namespace autoplay
