#include "engine/action.h"

#include <algorithm>

#include "engine/action_kinds.h"
#include "engine/stage_impl.h"

namespace eng {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    cancelled_ = false;
}

ActionPtr Action::reversed() const {
    return Delay(duration_);
}

ActionPtr Tagged(ActionPtr action, int tag) {
    if (action) action->setTag(tag);
    return action;
}

double Interval::advance(double dt) {
    if (done_) return dt;
    const double d = duration();
    elapsed_ += dt;
    if (d <= 0 || elapsed_ >= d - kTimeEpsilon) {
        update(1.0);
        finish();
        return d <= 0 ? dt : std::max(0.0, elapsed_ - d);
    }
    update(elapsed_ / d);
    return 0;
}

double Instant::advance(double dt) {
    if (done_) return dt;
    finish();
    run(dt);
    return dt;
}

void OffsetAction::start(Node* target) {
    Action::start(target);
    start_ = expected_ = target->position();
    applied_ = {};
    disturbed_ = false;
}

void OffsetAction::update(double t) {
    const Vec2 off = offset(t);
    const Vec2 now = target_->position();
    if (now != expected_) disturbed_ = true;  // moved from outside (a set position, a parallel move)
    Vec2 pos = now + (off - applied_);
    Vec2 end;
    // Nobody else ever moved the node: land exactly on the end point instead of a float-rounded sum.
    if (t == 1.0 && !disturbed_ && landsOn(start_, end)) pos = end;
    target_->setPosition(pos);
    applied_ = off;
    expected_ = pos;
}

}  // namespace eng
