// Frame animations (a sprite's picture through a list) and progress-to on a progress bar.
#include <algorithm>
#include <cmath>

#include "engine/action_kinds.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace eng {

namespace {

class AnimateAction : public Interval {
  public:
    // The duration covers the whole run: 3 frames at 0.1 s over 2 loops take 0.6 s. An empty list
    // or zero loops gives 0.
    AnimateAction(std::vector<std::string> frames, double delay, std::uint64_t loops)
        : Interval(double(frames.size()) * delay * double(loops)),
          frames_(std::move(frames)),
          delay_(delay),
          loops_(loops) {}
    void start(Node* target) override {
        Interval::start(target);
        // Without this reset, a restarted action that last showed frame 0 would skip the write and
        // leave whatever picture the sprite has by then.
        shown_ = -1;
        show(0);  // the first frame shows at once
    }
    void update(double t) override {
        if (frames_.empty() || loops_ == 0) return;
        const double total = double(frames_.size()) * double(loops_);
        std::size_t i = frames_.size() - 1;  // the last frame stays
        // Counts steps across the loops, then wraps: 3 frames and 2 loops give 6 steps, so t = 0.7
        // is step 4, which is frame 1. The cap at total - 1 keeps a product rounded up to 6 from
        // wrapping back to frame 0.
        if (t < 1.0) i = std::size_t(std::min(total - 1, std::floor(t * total))) % frames_.size();
        show(long(i));
    }
    ActionPtr reversed() const override {
        return Animate(std::vector<std::string>(frames_.rbegin(), frames_.rend()), delay_, loops_);
    }

  private:
    void show(long i) {
        if (i == shown_ || frames_.empty()) return;
        shown_ = i;
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setTexture(frames_[std::size_t(i)]);
    }
    std::vector<std::string> frames_;
    double delay_;
    std::uint64_t loops_;
    long shown_ = -1;
};

class ProgressAction : public Interval {
  public:
    ProgressAction(double s, float to) : Interval(s), to_(to) {}
    void start(Node* target) override {
        Interval::start(target);
        // On a node that is not a progress bar the cast gives null, and update then does nothing.
        bar_ = dynamic_cast<ProgressBar*>(target);
        from_ = bar_ ? bar_->percentage() : 0;
    }
    void update(double t) override {
        if (!bar_) return;
        bar_->setPercentage(t >= 1.0 ? to_ : float(from_ + (to_ - from_) * t));
    }
    // The reverse heads for the same percentage, not back to from_.
    ActionPtr reversed() const override { return ProgressTo(duration(), to_); }

  private:
    float to_, from_ = 0;
    ProgressBar* bar_ = nullptr;
};

}  // namespace

ActionPtr Animate(std::vector<std::string> frames, double delay, std::uint64_t loops) {
    return std::make_shared<AnimateAction>(std::move(frames), delay < 0 ? 0 : delay, loops);
}

ActionPtr ProgressTo(double seconds, float percentage) {
    return std::make_shared<ProgressAction>(seconds, percentage);
}

}  // namespace eng
