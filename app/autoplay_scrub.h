// Scrubbing around a point until the work counts: small moves at first, then rings that widen
// whenever nothing has counted for a while, and a fresh start wherever something did count.
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "app/autoplay_sight.h"

namespace autoplay {

class Scrubber {
  public:
    static constexpr float kSpacing = 10;   // between rings and between the points of a ring
    static constexpr float kLargest = 260;  // the widest ring tried
    static constexpr int kPatience = 12;    // small moves made before the rings start to widen

    void begin(eng::Vec2 centre);
    eng::Vec2 next();
    // Something counted while the finger was at `finger`: scrub there from now on.
    void counted(eng::Vec2 finger);
    // The rings have grown past the widest one without anything counting.
    bool exhausted() const { return radius_ > kLargest; }
    eng::Vec2 centre() const { return centre_; }
    float radius() const { return radius_; }
    int movesSinceCount() const { return sinceCount_; }
    int counts() const { return counts_; }
    long moves() const { return moves_; }  // since begin()

  private:
    eng::Vec2 centre_;
    float radius_ = 0;
    int ringPoint_ = 0;
    int small_ = 0;
    int sinceCount_ = 0;
    int counts_ = 0;
    long moves_ = 0;
};

// Tells when the screen shows a state it has not shown since the last reset: a layer fading, a
// bar filling, a picture changing, appearing or going. Motion alone (breathing, a tool following the
// finger, clock hands) changes nothing here; the hint and particle swarms are left out.
class ChangeWatch {
  public:
    void reset();
    // True when this frame shows something new.
    bool novel(const Sight& sight);

  private:
    std::set<std::size_t> states_;
    std::set<std::string> swarms_;  // pictures drawn many times at once (particles)
};

}  // namespace autoplay
