/*
 * Turns each random command into a queue of single-frame touches and hands them out one per call.
 * A new command is drawn only once the queue is empty, so every Down is followed by its Up before
 * another begins.
 */
#include "app/autoplay_monkey.h"

#include <algorithm>

namespace autoplay {

namespace {
constexpr float kOff = 60;         // how far off the screen a touch may land
constexpr int kLongestDrag = 90;   // frames
constexpr int kLongestWait = 120;  // frames
}  // namespace

// The xor gives the monkey a different random sequence from the player, which gets the same seed.
// A negative count becomes 0, so done() holds at once.
Monkey::Monkey(std::uint32_t seed, int commands, eng::Size screen)
    : rng_(seed ^ 0x6d6f6e6bU), left_(std::max(0, commands)), screen_(screen) {}

eng::Vec2 Monkey::anywhere() {
    std::uniform_real_distribution<float> x(-kOff, screen_.width + kOff), y(-kOff, screen_.height + kOff);
    return {x(rng_), y(rng_)};
}

void Monkey::plan(const std::string& scene, bool fading) {
    --left_;
    ++played_;
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng_);
    std::uniform_int_distribution<int> frames(1, kLongestDrag);
    if (kind < 35) {  // a tap, short or held
        const eng::Vec2 at = anywhere();
        frames_.push_back({Touch::Down, at});
        for (int i = std::uniform_int_distribution<int>(0, 20)(rng_); i > 0; --i) frames_.push_back({});
        frames_.push_back({Touch::Up, at});
    } else if (kind < 65) {  // a drag, straight or wandering
        eng::Vec2 at = anywhere();
        const eng::Vec2 to = anywhere();
        const int n = frames(rng_);
        frames_.push_back({Touch::Down, at});
        std::normal_distribution<float> wobble(0, 6);
        for (int i = 1; i <= n; ++i) {
            // Each step covers 1/(steps left) of the remaining way: with n = 4 that is 1/4, 1/3,
            // 1/2, then all of it, so the wobble never adds up and the drag ends near its target.
            at = at + (to - at) * (1.f / float(n - i + 1)) + eng::Vec2{wobble(rng_), wobble(rng_)};
            frames_.push_back({Touch::Move, at});
        }
        frames_.push_back({Touch::Up, at});
    } else if (kind < 75) {
        // A back key held back here still uses up a command; next() then returns an empty touch
        // for that frame.
        if (scene != "MainScreen" && !fading) frames_.push_back({Touch::Back, {}});
    } else {  // a pause
        for (int i = std::uniform_int_distribution<int>(1, kLongestWait)(rng_); i > 0; --i)
            frames_.push_back({});
    }
}

Touch Monkey::next(const std::string& scene, bool fading) {
    if (frames_.empty()) {
        if (left_ == 0) return {};
        plan(scene, fading);
        if (frames_.empty()) return {};
    }
    const Touch t = frames_.front();
    frames_.pop_front();
    return t;
}

}  // namespace autoplay
