// Watches the hint picture over time and reads what it asks for: a drag hint is placed at its start
// point and slides to its end point, again and again; a tap hint pulses in place.
#pragma once

#include <deque>

#include "app/autoplay_sight.h"

namespace autoplay {

struct HintReading {
    enum Kind { None, Unsure, Tap, Drag } kind = None;
    eng::Vec2 from;  // the drag's start, or the point to tap
    eng::Vec2 to;    // the drag's end
};

class HintWatcher {
  public:
    // The hint picture and where its anchor points sit inside it.
    static constexpr const char* kPicture = "Indication.png";
    static constexpr float kDragAnchorX = 0.2f, kDragAnchorY = 0.9f;
    static constexpr float kTapAnchorX = 0.1f, kTapAnchorY = 0.9f;

    void observe(const Sight& sight, double time);
    void reset() { samples_.clear(); }
    bool visible() const { return !samples_.empty(); }
    // How long the hint has been seen without a break, in seconds.
    double seenFor() const;
    HintReading reading() const;

  private:
    struct Sample {
        double time;
        eng::Vec2 drag, tap;
    };
    bool stationary() const;
    HintReading readDrag() const;

    std::deque<Sample> samples_;
};

}  // namespace autoplay
