// Timed actions on a node's transform and opacity.
#include <cmath>

#include "engine/action_kinds.h"

namespace eng {

namespace {

class DelayAction : public Interval {
  public:
    using Interval::Interval;
    void update(double) override {}
    ActionPtr reversed() const override { return Delay(duration()); }
};

class MoveAction : public OffsetAction {
  public:
    MoveAction(double s, Vec2 v, bool absolute) : OffsetAction(s), value_(v), absolute_(absolute) {}
    void start(Node* target) override {
        OffsetAction::start(target);
        // An absolute move learns its delta here, from where the node stands at the start: from
        // (10, 0) to (30, 0) it is (20, 0), so the offset at t = 0.5 is (10, 0).
        delta_ = absolute_ ? value_ - target->position() : value_;
    }
    ActionPtr reversed() const override {
        // The way back of an absolute move is not known before it starts, so its reverse moves to
        // the same point; a relative move flips its delta.
        return absolute_ ? MoveTo(duration(), value_) : MoveBy(duration(), value_ * -1.f);
    }

  protected:
    Vec2 offset(double t) const override { return delta_ * float(t); }
    bool landsOn(Vec2 startPos, Vec2& end) const override {
        // The absolute case returns value_ itself, because startPos + delta_ can miss it by float
        // rounding.
        end = absolute_ ? value_ : startPos + delta_;
        return true;
    }

  private:
    Vec2 value_, delta_;
    bool absolute_;
};

class JumpAction : public OffsetAction {
  public:
    JumpAction(double s, Vec2 d, float h, int n) : OffsetAction(s), delta_(d), height_(h), jumps_(n) {}
    // The height keeps its sign, so the way back also arcs upwards.
    ActionPtr reversed() const override { return JumpBy(duration(), delta_ * -1.f, height_, jumps_); }

  protected:
    Vec2 offset(double t) const override {
        // The whole part of hops counts finished jumps and f is the progress within the current
        // one. 4f(1 - f) is a parabola that is 0 at both ends and 1 in the middle: with 2 jumps of
        // height 50, t = 0.25 gives f = 0.5 and lift 50, and t = 0.5 gives f = 0 and lift 0.
        const double hops = t * jumps_;
        const double f = hops - std::floor(hops);
        // An ease can pass t above 1; the lift then stays 0 instead of beginning another jump.
        const double lift = t >= 1.0 ? 0.0 : height_ * 4.0 * f * (1.0 - f);
        return {float(delta_.x * t), float(delta_.y * t + lift)};
    }
    bool landsOn(Vec2 startPos, Vec2& end) const override {
        end = startPos + delta_;
        return true;
    }

  private:
    Vec2 delta_;
    float height_;
    int jumps_;
};

class ScaleAction : public Interval {
  public:
    ScaleAction(double s, float x, float y) : Interval(s), toX_(x), toY_(y) {}
    void start(Node* target) override {
        Interval::start(target);
        fromX_ = target->scaleX();
        fromY_ = target->scaleY();
    }
    void update(double t) override {
        // Tests for exactly 1, not >= 1, so that an ease that overshoots can scale past the target
        // before the last call settles on it.
        if (t == 1.0) {
            target_->setScale(toX_, toY_);
            return;
        }
        target_->setScale(float(fromX_ + (toX_ - fromX_) * t), float(fromY_ + (toY_ - fromY_) * t));
    }
    ActionPtr reversed() const override { return ScaleTo(duration(), toX_, toY_); }

  private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// The signed difference folded into (-180, 180].
double shortest(double diff) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough:
    // 350 becomes -10, -270 becomes 90 and -180 becomes 180.
    diff = std::fmod(diff, 360.0);
    if (diff > 180) diff -= 360;
    if (diff <= -180) diff += 360;
    return diff;
}

class RotateToAction : public Interval {
  public:
    RotateToAction(double s, Vec3 to, bool threeAngles) : Interval(s), to_(to), three_(threeAngles) {}
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->rotation3D();
        // Turns the short way round, so the final angle can differ from to_ by whole turns: from
        // 350 to 10 the difference -340 folds to 20 and the node ends at 370.
        diff_ = {float(shortest(to_.x - from_.x)), float(shortest(to_.y - from_.y)),
                 float(shortest(to_.z - from_.z))};
        // The one-angle form turns about z alone; x and y keep the values they had at the start.
        if (!three_) diff_.x = diff_.y = 0;
    }
    void update(double t) override {
        Vec3 r{float(from_.x + diff_.x * t), float(from_.y + diff_.y * t), float(from_.z + diff_.z * t)};
        if (t == 1.0) r = {from_.x + diff_.x, from_.y + diff_.y, from_.z + diff_.z};
        target_->setRotation3D(r);
    }
    ActionPtr reversed() const override {
        return three_ ? RotateTo(duration(), to_) : RotateTo(duration(), to_.z);
    }

  private:
    Vec3 to_, from_, diff_;
    bool three_;
};

class RotateByAction : public Interval {
  public:
    RotateByAction(double s, float by) : Interval(s), by_(by) {}
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->rotation();
    }
    // The angle is not folded as in RotateToAction, so a turn by 720 really goes round twice.
    void update(double t) override { target_->setRotation(t == 1.0 ? from_ + by_ : float(from_ + by_ * t)); }
    ActionPtr reversed() const override { return RotateBy(duration(), -by_); }

  private:
    float by_, from_ = 0;
};

// Opacity is a byte: each update writes the truncated value, the end writes the exact target.
class FadeAction : public Interval {
  public:
    FadeAction(double s, int to) : Interval(s), to_(to) {}
    void start(Node* target) override {
        Interval::start(target);
        from_ = target->opacity();
    }
    void update(double t) override {
        // Unlike scaling, an overshoot above 1 is held at the target here.
        if (t >= 1.0) {
            target_->setOpacity(to_);
            return;
        }
        // Fading from 255 to 0, t = 0.5 gives 127.5, which is written as 127.
        target_->setOpacity(int(std::trunc(from_ + (to_ - from_) * t)));
    }
    ActionPtr reversed() const override {
        // Full and zero opacity are treated as opposites; a fade to a value in between has no
        // known way back and reverses to the same target.
        if (to_ == 255) return FadeOut(duration());
        if (to_ == 0) return FadeIn(duration());
        return FadeTo(duration(), to_);
    }

  private:
    int to_, from_ = 255;
};

}  // namespace

ActionPtr Delay(double seconds) {
    return std::make_shared<DelayAction>(seconds);
}
ActionPtr MoveTo(double seconds, Vec2 target) {
    return std::make_shared<MoveAction>(seconds, target, true);
}
ActionPtr MoveBy(double seconds, Vec2 delta) {
    return std::make_shared<MoveAction>(seconds, delta, false);
}
ActionPtr JumpBy(double seconds, Vec2 delta, float height, int jumps) {
    // Zero jumps would make a flat slide with no lift, so a count below 1 becomes 1.
    return std::make_shared<JumpAction>(seconds, delta, height, jumps < 1 ? 1 : jumps);
}
ActionPtr ScaleTo(double seconds, float scale) {
    return std::make_shared<ScaleAction>(seconds, scale, scale);
}
ActionPtr ScaleTo(double seconds, float sx, float sy) {
    return std::make_shared<ScaleAction>(seconds, sx, sy);
}
ActionPtr RotateTo(double seconds, float degrees) {
    // The zeros for x and y are never turned towards, since the false flag makes start clear those
    // differences.
    return std::make_shared<RotateToAction>(seconds, Vec3{0, 0, degrees}, false);
}
ActionPtr RotateTo(double seconds, Vec3 angles) {
    return std::make_shared<RotateToAction>(seconds, angles, true);
}
ActionPtr RotateBy(double seconds, float degrees) {
    return std::make_shared<RotateByAction>(seconds, degrees);
}
ActionPtr FadeIn(double seconds) {
    return std::make_shared<FadeAction>(seconds, 255);
}
ActionPtr FadeOut(double seconds) {
    return std::make_shared<FadeAction>(seconds, 0);
}
ActionPtr FadeTo(double seconds, int opacity) {
    return std::make_shared<FadeAction>(seconds, opacity < 0 ? 0 : opacity > 255 ? 255 : opacity);
}

}  // namespace eng
