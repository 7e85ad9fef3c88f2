#include "app/autoplay_scrub.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "app/autoplay_hint.h"

namespace autoplay {

void Scrubber::begin(eng::Vec2 centre, float fromRadius) {
    centre_ = centre;
    radius_ = fromRadius > kSpacing ? std::floor(fromRadius / kSpacing) * kSpacing : 0;
    ringPoint_ = 0;
    small_ = radius_ > 0 ? kPatience : 0;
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

void Scrubber::moveTo(eng::Vec2 centre) {
    centre_ = centre;
    sinceCount_ = 0;
    radius_ = 0;
    ringPoint_ = 0;
    small_ = 0;
}

void ChangeWatch::reset() {
    states_.clear();
    pending_.reset();
    // Items of the work that came in all at once (lather bubbles growing in as the finger passes) can
    // look like particles for a moment; the next step may take them away one by one.
    swarms_.clear();
}

void ChangeWatch::resetScene() {
    reset();
    restless_.clear();
    trends_.clear();
    blinkers_.clear();
    lastToggle_.clear();
    presentBefore_.clear();
}

namespace {

// Per picture name: how many are drawn, how many of them can be seen, and the opacity step of one.
struct Tally {
    int drawn = 0, bright = 0, alphaStep = 0;
    float uSpan = 1;
    float widest = 0;
    int maxAlpha = 0;
    std::vector<std::pair<float, int>> looks;  // width and opacity of each
    // Many of one picture in all sizes and opacities at once: the particles of an effect, which
    // live and die by themselves. Like items (foam, bubbles) share one size and opacity.
    // Shown at their full size (not growing in, not shrinking away).
    int full() const {
        int n = 0;
        for (const auto& [w, a] : looks)
            if (a >= kFaintAlpha && w >= widest * 0.9f) ++n;
        return n;
    }
    bool swarm(const std::string& name) const {
        // The game's particle effects draw pictures named particle_*.
        if (name.rfind("particle_", 0) == 0) return true;
        if (bright <= 12) return false;
        int odd = 0;
        for (const auto& [w, a] : looks)
            if (a >= kFaintAlpha && (w < widest * 0.8f || a < maxAlpha - 64)) ++odd;
        return odd * 3 > bright;
    }
};

std::map<std::string, Tally> tally(const Sight& sight) {
    std::map<std::string, Tally> out;
    for (const Seen& s : sight.all()) {
        if (s.picture == HintWatcher::kPicture) continue;
        Tally& t = out[s.picture];
        ++t.drawn;
        if (s.alpha >= kFaintAlpha) ++t.bright;
        t.alphaStep = s.alpha >> 5;
        t.uSpan = s.uSpan;
        t.widest = std::max(t.widest, s.box.size.width);
        t.maxAlpha = std::max(t.maxAlpha, s.alpha);
        t.looks.emplace_back(s.box.size.width, s.alpha);
    }
    return out;
}

}  // namespace

namespace {

bool near(const std::vector<eng::Vec2>& points, eng::Vec2 p) {
    for (eng::Vec2 q : points)
        if ((q - p).length() < 4) return true;
    return false;
}

}  // namespace

// The one item of a kind that is shown now and was not, or was and is not, among several of its kind.
std::optional<ChangeWatch::Odd> ChangeWatch::oddOneOut(const Shown& before, const Shown& now) {
    for (const auto& [name, points] : now) {
        auto was = before.find(name);
        if (was == before.end() || was->second.size() == points.size() ||
            std::max(points.size(), was->second.size()) < 2)
            continue;
        const auto& more = points.size() > was->second.size() ? points : was->second;
        const auto& fewer = points.size() > was->second.size() ? was->second : points;
        for (eng::Vec2 p : more)
            if (!near(fewer, p)) return Odd{p, name, &more == &was->second};
    }
    for (const auto& [name, points] : before)
        if (points.size() >= 2 && !now.count(name)) return Odd{points.front(), name, true};
    return std::nullopt;
}

void ChangeWatch::idle(const Sight& sight, double now) {
    const auto all = tally(sight);
    // A picture that comes and goes by itself within moments (the eyelids of a blink) is no news.
    for (const auto& [name, t] : all)
        if (!presentBefore_.count(name)) toggled(name, now);
    for (const std::string& name : presentBefore_)
        if (!all.count(name)) toggled(name, now);
    presentBefore_.clear();
    for (const auto& [name, t] : all) presentBefore_.insert(name);
    for (const auto& [name, t] : all) {
        const int value = t.drawn > 1 ? t.bright : t.alphaStep;
        Trend& trend = trends_[name];
        if (trend.value >= 0 && value != trend.value) {
            const int direction = value > trend.value ? 1 : -1;
            if (trend.direction != 0 && direction != trend.direction) {
                // Up and down again within moments: a twinkle, not the slow turns of the work.
                trend.flips = now - trend.turned < 2 ? trend.flips + 1 : 1;
                trend.turned = now;
                if (trend.flips >= 2) restless_.insert(name);
            }
            trend.direction = direction;
        }
        trend.value = value;
    }
}

void ChangeWatch::toggled(const std::string& name, double now) {
    auto [it, first] = lastToggle_.try_emplace(name, now);
    if (!first && now - it->second < kBlinkGap) blinkers_.insert(name);
    it->second = now;
}

bool ChangeWatch::novel(const Sight& sight) {
    std::string all;
    for (const auto& [name, t] : tally(sight)) {
        if (t.swarm(name)) swarms_.insert(name);
        if (swarms_.count(name) || blinkers_.count(name)) continue;
        const bool restless = restless_.count(name) > 0;
        all += name + '|' + std::to_string(t.drawn);
        if (t.drawn > 1 && !restless) all += '/' + std::to_string(t.bright) + '/' + std::to_string(t.full());
        if (t.drawn == 1 && !restless && t.bright) all += '/' + std::to_string(t.alphaStep);
        if (t.drawn == 1) all += '/' + std::to_string(std::lround(t.uSpan * 20));
        all += ';';
    }
    const bool fresh = states_.insert(std::hash<std::string>{}(all)).second;
    std::map<std::string, float> widest;
    for (const Seen& s : sight.all()) widest[s.picture] = std::max(widest[s.picture], s.box.size.width);
    std::map<std::string, std::vector<eng::Vec2>> shown;
    for (const Seen& s : sight.all())
        if (s.alpha >= kFaintAlpha && !swarms_.count(s.picture) &&
            s.box.size.width >= widest[s.picture] * 0.9f)
            shown[s.picture].push_back(s.centre());
    std::map<std::string, int> drawn;
    for (const Seen& s : sight.all()) ++drawn[s.picture];
    // An item of a picture counted only by how many are drawn (see idle) shrinks away before it stops
    // being drawn: that news comes some frames after the item left the ones shown.
    auto odd = oddOneOut(shownBefore_, shown);
    if (odd) {
        pending_ = odd;
        pendingFrames_ = 0;
    } else if (pending_ && ++pendingFrames_ > kPendingFrames) {
        pending_.reset();
    }
    where_.reset();
    whereName_.clear();
    if (fresh && !odd && pending_ && drawn[pending_->picture] != drawnBefore_[pending_->picture])
        odd = pending_;
    if (fresh && odd) {
        where_ = odd->at;
        whereName_ = odd->picture;
        whereGone_ = odd->gone;
        pending_.reset();
    }
    shownBefore_ = std::move(shown);
    drawnBefore_ = std::move(drawn);
    return fresh;
}

}  // namespace autoplay
