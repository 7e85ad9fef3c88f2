// Ease curves and the wrapper that bends a timed action's clock with one.
#include <cmath>
#include <numbers>

#include "engine/action_kinds.h"

namespace eng {

namespace {
constexpr double kBack = 1.70158;
}

double easeBackIn(double t) {
    if (t >= 1) return 1;
    // Dips below 0 before it rises: t = 0.5 gives about -0.088, so a move first backs away from
    // its goal.
    return t * t * ((kBack + 1) * t - kBack);
}

double easeBackOut(double t) {
    if (t >= 1) return 1;
    const double u = t - 1;
    // The same curve turned round: it overshoots and then settles, with t = 0.5 giving about
    // 1.088.
    return u * u * ((kBack + 1) * u + kBack) + 1;
}

double easeBackInOut(double t) {
    if (t >= 1) return 1;
    const double s = kBack * 1.525;
    // Stretches t to 0..2 so that each half runs a full back curve at half height. The halves meet
    // at t = 0.5, where u becomes -1 and the result is 0.5.
    double u = t * 2;
    if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
    u -= 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}

double easeElasticOut(double t, double period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A period of zero or less would break the division below.
    if (period <= 0) period = 0.3;
    // A sine around 1 whose swing shrinks as t grows. The shift by a quarter period makes it begin
    // at 0; with period 0.3 it first reaches 1 at t = 0.075.
    return std::pow(2.0, -10 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi / period) + 1;
}

namespace {

enum class Curve { BackIn, BackOut, BackInOut, ElasticOut };

class EaseAction : public Interval {
  public:
    EaseAction(ActionPtr inner, Curve c, float period)
        : Interval(inner->duration()), inner_(std::move(inner)), curve_(c), period_(period) {
        // A borrowed view of inner_, which owns the object; null when the inner action is not
        // timed.
        timed_ = dynamic_cast<Interval*>(inner_.get());
    }
    void start(Node* target) override {
        Interval::start(target);
        inner_->start(target);
    }
    double advance(double dt) override {
        if (timed_) return Interval::advance(dt);
        // Only timed actions can be bent; anything else runs at its own pace.
        const double left = inner_->advance(dt);
        // The wrapper's own clock is not running in this case, so it has to be ended together with
        // the inner action.
        if (inner_->isDone()) finish();
        return left;
    }
    void update(double t) override { timed_->update(t >= 1.0 ? 1.0 : apply(t)); }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }
    ActionPtr reversed() const override {
        // Played backwards, a slow start becomes a slow end, so the two back curves swap.
        // BackInOut is its own mirror, and ElasticOut has no counterpart in Curve and stays.
        const Curve mirrored = curve_ == Curve::BackIn    ? Curve::BackOut
                               : curve_ == Curve::BackOut ? Curve::BackIn
                                                          : curve_;
        return std::make_shared<EaseAction>(inner_->reversed(), mirrored, period_);
    }

  private:
    double apply(double t) const {
        switch (curve_) {
            case Curve::BackIn:
                return easeBackIn(t);
            case Curve::BackOut:
                return easeBackOut(t);
            case Curve::BackInOut:
                return easeBackInOut(t);
            case Curve::ElasticOut:
                return easeElasticOut(t, period_);
        }
        return t;
    }
    ActionPtr inner_;
    Interval* timed_ = nullptr;
    Curve curve_;
    float period_;
};

ActionPtr wrap(ActionPtr a, Curve c, float period = 0.3f) {
    // A null action becomes an empty delay, so the caller still gets an action it can run.
    if (!a) return Delay(0);
    return std::make_shared<EaseAction>(std::move(a), c, period);
}

}  // namespace

ActionPtr EaseBackIn(ActionPtr action) {
    return wrap(std::move(action), Curve::BackIn);
}
ActionPtr EaseBackOut(ActionPtr action) {
    return wrap(std::move(action), Curve::BackOut);
}
ActionPtr EaseBackInOut(ActionPtr action) {
    return wrap(std::move(action), Curve::BackInOut);
}
ActionPtr EaseElasticOut(ActionPtr action, float period) {
    return wrap(std::move(action), Curve::ElasticOut, period);
}

}  // namespace eng
