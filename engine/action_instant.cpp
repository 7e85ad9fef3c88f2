// Actions that happen at one moment: place, show, hide, remove self and callbacks.
#include "engine/action_kinds.h"
#include "engine/stage_impl.h"

namespace eng {

namespace {

class PlaceAction : public Instant {
  public:
    explicit PlaceAction(Vec2 p) : p_(p) {}
    ActionPtr reversed() const override { return Place(p_); }

  protected:
    void run(double) override { target_->setPosition(p_); }

  private:
    Vec2 p_;
};

class VisibilityAction : public Instant {
  public:
    explicit VisibilityAction(bool show) : show_(show) {}
    ActionPtr reversed() const override { return show_ ? Hide() : Show(); }

  protected:
    void run(double) override { target_->setVisible(show_); }

  private:
    bool show_;
};

class RemoveSelfAction : public Instant {
  public:
    ActionPtr reversed() const override { return RemoveSelf(); }

  protected:
    // Detached now, with its actions stopped; destroyed once the frame is over.
    void run(double) override { target_->removeFromParent(true); }
};

class CallAction : public Instant {
  public:
    explicit CallAction(std::function<void()> fn) : fn_(std::move(fn)) {}
    ActionPtr reversed() const override { return Call(fn_); }

  protected:
    void run(double dtLeft) override {
        if (!fn_) return;
        auto fn = fn_;  // the closure may stop or drop this action
        if (Stage::exists())
            Stage::get().impl().fire(dtLeft, fn);
        else
            fn();
    }

  private:
    std::function<void()> fn_;
};

}  // namespace

ActionPtr Place(Vec2 position) {
    return std::make_shared<PlaceAction>(position);
}
ActionPtr Show() {
    return std::make_shared<VisibilityAction>(true);
}
ActionPtr Hide() {
    return std::make_shared<VisibilityAction>(false);
}
ActionPtr RemoveSelf() {
    return std::make_shared<RemoveSelfAction>();
}
ActionPtr Call(std::function<void()> fn) {
    return std::make_shared<CallAction>(std::move(fn));
}

}  // namespace eng
