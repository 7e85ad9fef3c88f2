#include "app/autoplay_scrub.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "app/autoplay_hint.h"

namespace autoplay {

void Scrubber::begin(eng::Vec2 centre) {
    centre_ = centre;
    radius_ = 0;
    ringPoint_ = 0;
    small_ = 0;
    sinceCount_ = 0;
    counts_ = 0;
    moves_ = 0;
}

eng::Vec2 Scrubber::next() {
    ++moves_;
    ++sinceCount_;
    if (small_ < kPatience) {
        // A short rub to and fro across the point.
        ++small_;
        const float dx = (moves_ % 2 == 0 ? 1.f : -1.f) * kSpacing * 0.6f;
        const float dy = (moves_ % 4 < 2 ? 1.f : -1.f) * kSpacing * 0.3f;
        return centre_ + eng::Vec2{dx, dy};
    }
    if (radius_ == 0) radius_ = kSpacing;
    const int points = std::max(6, int(std::lround(2 * std::numbers::pi * radius_ / kSpacing)));
    // Each ring starts a little turned against the one before, so the rings do not line up.
    const double turn = radius_ * 0.37;
    const double angle = turn + 2 * std::numbers::pi * ringPoint_ / points;
    const eng::Vec2 p =
        centre_ + eng::Vec2{float(radius_ * std::cos(angle)), float(radius_ * std::sin(angle))};
    if (++ringPoint_ >= points) {
        ringPoint_ = 0;
        radius_ += kSpacing;
    }
    return p;
}

void Scrubber::counted(eng::Vec2 finger) {
    // Changes come in bursts (a picked hair fades over a second): only the first of a burst moves the
    // centre, so the scrubbing does not drift away from the spot that works.
    if (counts_ == 0 || sinceCount_ > 20) centre_ = finger;
    ++counts_;
    sinceCount_ = 0;
    radius_ = 0;
    ringPoint_ = 0;
    small_ = 0;
}

void ChangeWatch::reset() {
    states_.clear();
}

bool ChangeWatch::novel(const Sight& sight) {
    std::map<std::string, int> drawn;
    for (const Seen& s : sight.all()) ++drawn[s.picture];
    for (const auto& [name, n] : drawn)
        if (n > 12) swarms_.insert(name);
    std::vector<std::string> tokens;
    for (const Seen& s : sight.all()) {
        if (s.picture == HintWatcher::kPicture || swarms_.count(s.picture)) continue;
        const int n = drawn[s.picture];
        if (n > 1) {
            // Pictures of one kind (water drops) twinkle on their own: only how many are shown counts.
            tokens.push_back(s.picture + "|#" + std::to_string(n));
            continue;
        }
        if (s.alpha < kFaintAlpha) continue;
        tokens.push_back(s.picture + '|' + std::to_string(s.alpha >> 5) + '|' +
                         std::to_string(std::lround(s.uSpan * 20)));
    }
    std::sort(tokens.begin(), tokens.end());
    std::string all;
    for (const std::string& t : tokens) all += t + ';';
    return states_.insert(std::hash<std::string>{}(all)).second;
}

}  // namespace autoplay
