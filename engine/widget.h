// The widget base: enabled and touch-enabled flags and a touch-event handler told the sender. A widget
// takes a touch only when it and its widget ancestors are enabled and visible and the point lies in its
// box and in every clipping ancestor; widgets are served before the layer that holds them.
#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"

namespace eng {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Widget : public Node {
  public:
    using TouchHandler = std::function<void(Node* sender, TouchEventType type)>;
    Widget();
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    void addTouchEventListener(TouchHandler handler) { handler_ = std::move(handler); }
    // Clipping widgets limit the drawing and the hit tests of their subtree to their own box.
    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }

    // Would a touch at this design point reach this widget (flags, visibility, box and clips)?
    bool acceptsTouchAt(Vec2 design) const;
    // A parent scroll or page view took the touch over: the pending tap turns into a cancel.
    virtual void cancelTouch();
    void visit(Renderer& renderer, const Affine& parentWorld) override;

  protected:
    enum class TouchPhase { Began, Moved, Ended };
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    // A descendant holding a touch reports it to its widget ancestors, nearest first, until one answers
    // true: the claim after it is made, every move and the end before the holder sees them. Scrolling
    // containers answer true and take a drag over with holder.cancelTouch().
    virtual bool onDescendantTouch(TouchPhase phase, Widget& holder, Touch& touch) { return false; }
    // Extra local transform for drawing only (a pressed button zooms its picture, not its box).
    virtual Affine drawingTransform() const { return Affine::identity(); }
    // Does the point lie in this widget's box and in every clipping ancestor (flags not looked at)?
    bool insideBoxAndClips(Vec2 design) const;
    void emit(TouchEventType type);
    bool touchActive_ = false;

  private:
    void reportToAncestors(TouchPhase phase, Touch& touch);
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool clipping_ = false;
    TouchHandler handler_;
};

}  // namespace eng
