// Compositions: sequence, spawn, repeat and reverse.
#include <algorithm>

#include "engine/action_kinds.h"

namespace eng {

namespace {

// An endless child makes the total infinite, since its duration is kEndless.
double sum(const std::vector<ActionPtr>& list) {
    double total = 0;
    for (auto& a : list) total += a->duration();
    return total;
}

double longest(const std::vector<ActionPtr>& list) {
    double m = 0;
    for (auto& a : list) m = std::max(m, a->duration());
    return m;
}

// Callers may pass null for a step they want to leave out. It is dropped here because the
// composites below use every child without a check.
std::vector<ActionPtr> present(std::vector<ActionPtr> list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

class SequenceAction : public Action {
  public:
    // The base is built before the members, so sum reads the list before it is moved into kids_.
    explicit SequenceAction(std::vector<ActionPtr> kids) : Action(sum(kids)), kids_(std::move(kids)) {}
    // Only the first child starts here. A later one starts when its turn comes, so it reads the
    // values its predecessor left on the target.
    void start(Node* target) override {
        Action::start(target);
        current_ = 0;
        if (!kids_.empty()) kids_[0]->start(target);
    }
    // Each child ends (final values applied) before the next starts with the time left over.
    double advance(double dt) override {
        if (done_) return dt;
        while (current_ < kids_.size()) {
            // With children of 0.2 s and 0.5 s and dt 0.3, the first hands back 0.1, the second
            // starts and uses that 0.1, and the call returns 0.
            const double left = kids_[current_]->advance(dt);
            // Checked before isDone, as the child that caused the stop may itself be done and the
            // loop would go on to start the next one.
            if (cancelled_) return 0;
            if (!kids_[current_]->isDone()) return 0;
            dt = left;
            if (++current_ < kids_.size()) kids_[current_]->start(target_);
        }
        // An empty sequence gets here on its first advance and hands back the whole dt.
        finish();
        return dt;
    }
    // Passed on to the children so that a nested composite leaves its own loop too.
    void cancel() override {
        Action::cancel();
        for (auto& k : kids_) k->cancel();
    }
    ActionPtr reversed() const override {
        std::vector<ActionPtr> back;
        for (auto it = kids_.rbegin(); it != kids_.rend(); ++it) back.push_back((*it)->reversed());
        return Sequence(std::move(back));
    }

  private:
    std::vector<ActionPtr> kids_;
    std::size_t current_ = 0;
};

class SpawnAction : public Action {
  public:
    explicit SpawnAction(std::vector<ActionPtr> kids) : Action(longest(kids)), kids_(std::move(kids)) {}
    void start(Node* target) override {
        Action::start(target);
        for (auto& k : kids_) k->start(target);
    }
    // Every running child gets the same dt, and the smallest remainder counts. Children with 0.1 s
    // and 0.25 s to go and dt 0.3 leave 0.2 and 0.05, so 0.05 is returned.
    double advance(double dt) override {
        if (done_) return dt;
        double left = dt;
        bool all = true;
        for (auto& k : kids_) {
            if (k->isDone()) continue;
            const double l = k->advance(dt);
            if (cancelled_) return 0;
            if (k->isDone())
                left = std::min(left, l);
            else
                all = false;
        }
        if (!all) return 0;
        finish();
        return left;
    }
    void cancel() override {
        Action::cancel();
        for (auto& k : kids_) k->cancel();
    }
    ActionPtr reversed() const override {
        std::vector<ActionPtr> back;
        for (auto& k : kids_) back.push_back(k->reversed());
        return Spawn(std::move(back));
    }

  private:
    std::vector<ActionPtr> kids_;
};

// Counts whole iterations (never a fraction of a huge total), so endless repeats stay exact.
class RepeatAction : public Action {
  public:
    RepeatAction(ActionPtr inner, std::uint64_t times)
        : Action(times >= kRepeatEndless ? kEndless : inner->duration() * double(times)),
          inner_(std::move(inner)),
          times_(times),
          endless_(times >= kRepeatEndless) {}
    void start(Node* target) override {
        Action::start(target);
        count_ = 0;
        inner_->start(target);
    }
    double advance(double dt) override {
        if (done_) return dt;
        // With zero repeats the inner action has been started but is never advanced.
        if (!endless_ && times_ == 0) {
            finish();
            return dt;
        }
        int idle = 0;  // iterations that used no time in this call
        for (;;) {
            // An inner action of 0.5 s repeated 3 times, given dt 1.2, completes two iterations
            // and spends the last 0.2 in the third.
            const double left = inner_->advance(dt);
            if (cancelled_) return 0;
            if (!inner_->isDone()) return 0;
            ++count_;
            if (!endless_ && count_ >= times_) {
                finish();
                return left;
            }
            const bool used = left < dt;
            dt = left;
            // Restarted before the possible return below, so the next call finds a fresh
            // iteration.
            inner_->start(target_);
            // An iteration that takes no time runs once per frame when endless, so it cannot spin.
            if (!used && (endless_ || ++idle > kMaxIdle)) return 0;
        }
    }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }
    ActionPtr reversed() const override { return std::make_shared<RepeatAction>(inner_->reversed(), times_); }

  private:
    // Limits a finite repeat of instant actions within one call; count_ is kept, so the remaining
    // iterations follow in later calls.
    static constexpr int kMaxIdle = 10000;
    ActionPtr inner_;
    std::uint64_t times_, count_ = 0;
    bool endless_;
};

}  // namespace

ActionPtr Sequence(std::vector<ActionPtr> actions) {
    return std::make_shared<SequenceAction>(present(std::move(actions)));
}
ActionPtr Spawn(std::vector<ActionPtr> actions) {
    return std::make_shared<SpawnAction>(present(std::move(actions)));
}
ActionPtr Repeat(ActionPtr action, std::uint64_t times) {
    // Needed because the RepeatAction constructor reads the action's duration.
    if (!action) return Delay(0);
    return std::make_shared<RepeatAction>(std::move(action), times);
}
ActionPtr RepeatForever(ActionPtr action) {
    return Repeat(std::move(action), kRepeatEndless);
}
ActionPtr Reverse(const ActionPtr& action) {
    return action ? action->reversed() : Delay(0);
}

}  // namespace eng
