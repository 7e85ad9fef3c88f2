#include "app/autoplay_hint.h"

#include <algorithm>

namespace autoplay {

namespace {
// A drag hint takes 0.8 s to slide and rests 0.3 s; a tap hint pulses every 0.8 s. Watching a little
// more than one slide cycle shows the whole path; a point this long at rest can only be a tap hint.
constexpr double kCycle = 1.2;
constexpr double kTapStill = 0.9;
constexpr double kKeep = 1.6;
constexpr float kStill = 1.5f;
}  // namespace

void HintWatcher::observe(const Sight& sight, double time) {
    const Seen* hint = sight.top(kPicture);
    if (!hint) {
        samples_.clear();
        return;
    }
    samples_.push_back({time, hint->at(kDragAnchorX, kDragAnchorY), hint->at(kTapAnchorX, kTapAnchorY)});
    while (samples_.size() > 2 && time - samples_.front().time > kKeep) samples_.pop_front();
}

double HintWatcher::seenFor() const {
    return samples_.empty() ? 0 : samples_.back().time - samples_.front().time;
}

bool HintWatcher::stationary() const {
    const eng::Vec2 last = samples_.back().tap;
    for (const Sample& s : samples_)
        if ((s.tap - last).length() > kStill) return false;
    return true;
}

HintReading HintWatcher::readDrag() const {
    // The hint jumps back to its start once a cycle: the biggest step between two frames is that
    // jump, from the end point (before) to the start point (after).
    float biggest = 0;
    std::size_t at = 0;
    for (std::size_t i = 1; i < samples_.size(); ++i) {
        float step = (samples_[i].drag - samples_[i - 1].drag).length();
        if (step > biggest) {
            biggest = step;
            at = i;
        }
    }
    if (at == 0) return {HintReading::Unsure, {}, {}};
    return {HintReading::Drag, samples_[at].drag, samples_[at - 1].drag};
}

HintReading HintWatcher::reading() const {
    if (samples_.empty()) return {};
    const double span = seenFor();
    if (stationary()) {
        if (span >= kTapStill) return {HintReading::Tap, samples_.back().tap, samples_.back().tap};
        return {HintReading::Unsure, {}, {}};
    }
    if (span < kCycle) return {HintReading::Unsure, {}, {}};
    return readDrag();
}

}  // namespace autoplay
