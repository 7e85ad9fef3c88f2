/*
 * Scrolls an inner container vertically inside a clipped view. Children added to the view go to
 * that container, and its position is set through setScrollOffset, which keeps it in range.
 * Touches on the view itself and those reported by descendants share beginDrag and dragTo. Views
 * must come from create(), as the scrolling methods use inner_ unchecked.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kDragThreshold = 10;  // design units before a drag takes the touch over

}  // namespace

std::unique_ptr<ScrollView> ScrollView::create() {
    auto view = std::make_unique<ScrollView>();
    view->setClippingEnabled(true);
    view->setTouchEnabled(true);
    auto inner = Layout::create();
    view->inner_ = inner.get();
    // Calls the base version directly, because the override would try to put the container inside
    // itself.
    view->Node::adopt(std::move(inner), 0, kNoTag);
    return view;
}

void ScrollView::adopt(std::unique_ptr<Node> child, int z, int tag) {
    if (inner_ != nullptr && child.get() != inner_) {
        inner_->addChild(std::move(child), z, tag);
    } else {
        Node::adopt(std::move(child), z, tag);
    }
}

void ScrollView::setContentSize(Size s) {
    // Read before the resize, since the offset is measured from both heights; restoring it
    // afterwards clamps it to the new range.
    const float offset = inner_ != nullptr ? scrollOffset() : 0;
    Layout::setContentSize(s);
    if (inner_ != nullptr) setScrollOffset(offset);
}

void ScrollView::setInnerContainerSize(Size s) {
    const float offset = scrollOffset();
    inner_->setContentSize(s);
    setScrollOffset(offset);
}

float ScrollView::lowestInnerY() const {
    return contentSize().height - inner_->contentSize().height;
}

float ScrollView::scrollOffset() const {
    return inner_->position().y - lowestInnerY();
}

void ScrollView::setScrollOffset(float offset) {
    // With a view 400 high and content of 1000, the lowest y is -600 and offsets run from 0 to
    // 600. Content of 300 gives a range of 0 and stays at y 100.
    const float range = std::max(0.0f, -lowestInnerY());
    inner_->setPosition(0, lowestInnerY() + std::clamp(offset, 0.0f, range));
}

void ScrollView::jumpToTop() {
    setScrollOffset(0);
}

// ---- touches ------------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch& touch) {
    touchActive_ = true;
    beginDrag(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (touchActive_) dragTo(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch&) {
    touchActive_ = false;
    tracking_ = dragging_ = false;
}

bool ScrollView::onDescendantTouch(TouchPhase phase, Widget& holder, Touch& touch) {
    switch (phase) {
        case TouchPhase::Began:
            beginDrag(touch);
            break;
        case TouchPhase::Moved:
            dragTo(touch, &holder);
            break;
        case TouchPhase::Ended:
            tracking_ = dragging_ = false;
            break;
    }
    return true;
}

void ScrollView::beginDrag(const Touch& touch) {
    tracking_ = true;
    dragging_ = false;
    touchStart_ = touch.location;
}

void ScrollView::dragTo(const Touch& touch, Widget* holder) {
    if (!tracking_) return;
    const float y = convertToNodeSpace(touch.location).y;
    if (!dragging_) {
        if (std::abs(touch.location.y - touchStart_.y) <= kDragThreshold) return;
        dragging_ = true;
        if (holder != nullptr) holder->cancelTouch();
        // The origin is taken when the drag takes over, not at the first touch, so the content
        // does not jump by the threshold distance. The holder's touch is cancelled once, at this
        // same moment.
        innerYAtTouch_ = inner_->position().y;
        dragOriginY_ = y;
    }
    // From inner y -600, a finger 50 units higher gives -600 + 50 + 600, an offset of 50.
    setScrollOffset(innerYAtTouch_ + (y - dragOriginY_) - lowestInnerY());
}

}  // namespace eng
