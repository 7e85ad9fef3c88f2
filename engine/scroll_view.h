// A vertical scroll view: an inner container larger than the view, clipped to it, starting at its top.
// Dragging scrolls it (a drag past a small threshold cancels a child button's tap); disabled, it and
// its children take no touches and they pass on to whatever lies behind.
#pragma once

#include <memory>

#include "engine/layout.h"

namespace eng {

class ScrollView : public Layout {
  public:
    static std::unique_ptr<ScrollView> create();
    void setContentSize(Size s) override;  // the view's size
    void setInnerContainerSize(Size s);
    Layout* innerContainer() const { return inner_; }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool scrollBarEnabled() const { return scrollBar_; }
    void jumpToTop();
    float scrollOffset() const;          // 0 at the top, growing as the content moves up
    void setScrollOffset(float offset);  // clamped to the scrollable range
    // Children added to the view go into its inner container, so they scroll with it.
    void adopt(std::unique_ptr<Node> child, int z, int tag) override;

  protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    bool onDescendantTouch(TouchPhase phase, Widget& holder, Touch& touch) override;

  private:
    void beginDrag(const Touch& touch);
    void dragTo(const Touch& touch, Widget* holder);
    float lowestInnerY() const;  // the inner container's y when its top is shown
    bool tracking_ = false;
    float dragOriginY_ = 0;
    Layout* inner_ = nullptr;
    bool scrollBar_ = true;
    bool dragging_ = false;
    Vec2 touchStart_;
    float innerYAtTouch_ = 0;
};

}  // namespace eng
