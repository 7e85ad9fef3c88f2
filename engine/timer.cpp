// Node schedules: a one-shot call after a delay, or a call every interval, run as engine actions.
#include <algorithm>

#include "engine/action_kinds.h"
#include "engine/stage_impl.h"

namespace eng {

namespace {

class TimerAction : public Action {
  public:
    TimerAction(std::function<void(float)> fn, float interval, bool repeat)
        : Action(repeat ? kEndless : std::max(0.f, interval)),
          fn_(std::move(fn)),
          interval_(interval),
          repeat_(repeat) {}
    // Returns the part of dt left over once the timer has finished, and 0 while it still runs. A
    // one-shot of 0.5 s that stood at 0.4 and gets 0.2 fires with 0.1 left, so its callback is run
    // as of 0.1 before the frame's end.
    double advance(double dt) override {
        if (done_) return dt;
        elapsed_ += dt;
        if (!repeat_) {
            if (elapsed_ < interval_ - kTimeEpsilon) return 0;
            const double left = std::max(0.0, elapsed_ - std::max(0.f, interval_));
            // Finished before the callback runs, so whatever the callback does meets a timer that
            // is already over.
            finish();
            call(left, interval_);
            return left;
        }
        // An interval of 0 must not reach the loop below, whose condition would then stay true.
        if (interval_ <= 0) {  // every frame
            elapsed_ = 0;
            call(0, float(dt));
            return 0;
        }
        // A long frame makes several calls: with interval 0.1 and dt 0.25 they come with 0.15 and
        // 0.05 left, and 0.05 is carried into the next frame. The flag is read again before each
        // call, so a cancel from inside a callback stops the rest.
        while (!cancelled_ && elapsed_ >= interval_ - kTimeEpsilon) {
            elapsed_ = std::max(0.0, elapsed_ - interval_);
            call(elapsed_, interval_);
        }
        return 0;
    }
    ActionPtr reversed() const override { return Delay(0); }

  private:
    void call(double dtLeft, float passed) {
        // The copy keeps the callable and its captures alive even if the callback leads to this
        // timer being destroyed.
        auto fn = fn_;
        if (!fn) return;
        if (Stage::exists())
            Stage::get().impl().fire(dtLeft, [&] { fn(passed); });
        else
            fn(passed);
    }
    std::function<void(float)> fn_;
    float interval_;
    bool repeat_;
};

}  // namespace

ActionPtr makeTimer(std::function<void(float)> fn, float interval, bool repeat) {
    return std::make_shared<TimerAction>(std::move(fn), interval, repeat);
}

}  // namespace eng
