// Timed actions run on nodes. An action consumes time and hands back what it did not use, so a
// sequence starts its next child with the leftover and chains of waits add up exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Node;
class Action;
using ActionPtr = std::shared_ptr<Action>;

constexpr double kEndless = std::numeric_limits<double>::infinity();
// A repeat count this large is endless.
constexpr std::uint64_t kRepeatEndless = 4294967295ull;

class Action {
  public:
    virtual ~Action() = default;
    // Seconds; kEndless for actions without end.
    double duration() const { return duration_; }
    // Reads the start values from the target (a restart re-reads them).
    virtual void start(Node* target);
    // Advances by dt seconds and returns the part of dt it did not use: 0 while it is still running,
    // the remainder once it has finished (final values applied).
    virtual double advance(double dt) = 0;
    bool isDone() const { return done_; }
    Node* target() const { return target_; }
    // The same action backwards (frame animations play their frames in reverse order).
    virtual ActionPtr reversed() const;
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // Stopped from outside (the node stopped it, or was removed): a composite stops at once, even in
    // the middle of its own update, so nothing after a stopping callback runs.
    virtual void cancel() { cancelled_ = true; }

  protected:
    explicit Action(double duration) : duration_(duration) {}
    void finish() { done_ = true; }
    Node* target_ = nullptr;
    double elapsed_ = 0;
    bool done_ = false;
    bool cancelled_ = false;

  private:
    double duration_;
    int tag_ = -1;
};

// ---- intervals ------------------------------------------------------------------------------
ActionPtr Delay(double seconds);
ActionPtr MoveTo(double seconds, Vec2 target);  // additive: applies the change of its offset each update
ActionPtr MoveBy(double seconds, Vec2 delta);
ActionPtr JumpBy(double seconds, Vec2 delta, float height, int jumps);
ActionPtr ScaleTo(double seconds, float scale);
ActionPtr ScaleTo(double seconds, float scaleX, float scaleY);
ActionPtr RotateTo(double seconds, float degrees);  // the shortest signed path
ActionPtr RotateTo(double seconds, Vec3 angles);    // the three-angle form
ActionPtr RotateBy(double seconds, float degrees);
ActionPtr FadeIn(double seconds);  // fades write truncated integers, the exact end value
ActionPtr FadeOut(double seconds);
ActionPtr FadeTo(double seconds, int opacity);
// Changes a sprite's picture through the list, `delay` seconds a frame; the last frame stays.
ActionPtr Animate(std::vector<std::string> frames, double delay, std::uint64_t loops = 1);
ActionPtr ProgressTo(double seconds, float percentage);  // on a ProgressBar, from its current value

// ---- instants -------------------------------------------------------------------------------
ActionPtr Place(Vec2 position);
ActionPtr Show();
ActionPtr Hide();
ActionPtr RemoveSelf();  // removes the target with cleanup, safely, at the end of the frame
ActionPtr Call(std::function<void()> fn);

// ---- composition ----------------------------------------------------------------------------
ActionPtr Sequence(std::vector<ActionPtr> actions);
ActionPtr Spawn(std::vector<ActionPtr> actions);          // together; lasts as long as the longest
ActionPtr Repeat(ActionPtr action, std::uint64_t times);  // kRepeatEndless repeats without end
ActionPtr RepeatForever(ActionPtr action);
ActionPtr Reverse(const ActionPtr& action);

// ---- eases (wrap a timed action) ------------------------------------------------------------
ActionPtr EaseBackIn(ActionPtr action);
ActionPtr EaseBackOut(ActionPtr action);
ActionPtr EaseBackInOut(ActionPtr action);
ActionPtr EaseElasticOut(ActionPtr action, float period = 0.3f);

// The plain ease curves, t in [0, 1] (values may leave [0, 1]).
double easeBackIn(double t);
double easeBackOut(double t);
double easeBackInOut(double t);
double easeElasticOut(double t, double period);

// Tags an action so that Node::stopActionByTag can find it; returns the same action.
ActionPtr Tagged(ActionPtr action, int tag);

}  // namespace eng
