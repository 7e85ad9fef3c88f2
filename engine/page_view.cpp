/*
 * Shows pages side by side on an inner strip node and turns them by sliding that strip. Touches on
 * the view and those passed up from widgets inside it share one path: beginDrag, dragTo, endDrag.
 * A drag moves the strip directly; its end picks a page and starts a timed scroll that step
 * carries out. Offsets are zero or negative, page i resting at -i times the width. The step clock
 * also times drags, so swipe speed is measured in stepped time.
 */
#include "engine/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/renderer.h"

namespace eng {

namespace {

constexpr float kDragThreshold = 10;  // design units before a drag takes the touch over
constexpr float kFlingDistance = 40;  // view units a quick swipe must cover to turn the page
constexpr float kFlingSpeed = 400;    // view units per second
constexpr double kSnapSeconds = 0.3;
constexpr float kIndicatorY = 20;  // the dots' default height above the bottom edge
constexpr float kDotSpacing = 24;
constexpr float kDotRadius = 6;

}  // namespace

std::unique_ptr<PageView> PageView::create() {
    auto view = std::make_unique<PageView>();
    view->setClippingEnabled(true);
    view->setTouchEnabled(true);
    view->setWantsStep(true);
    // The strip is the one node that moves; the view stays put as the clipping window. strip_ is a
    // plain pointer, as the tree owns the node.
    auto strip = Node::create();
    view->strip_ = strip.get();
    view->addChild(std::move(strip));
    return view;
}

void PageView::addPage(std::unique_ptr<Layout> page) {
    if (!page) return;
    // Noted before the move, which leaves page null.
    pages_.push_back(page.get());
    strip_->addChild(std::move(page));
    layoutPages();
}

std::size_t PageView::pageCount() const {
    return pages_.size();
}

Layout* PageView::page(std::size_t i) const {
    return i < pages_.size() ? pages_[i] : nullptr;
}

void PageView::setContentSize(Size s) {
    Layout::setContentSize(s);
    layoutPages();
    // The offset depends on the width, so it is recomputed to keep the current page in view.
    setOffset(-float(current_) * s.width);
}

void PageView::layoutPages() {
    const Size s = contentSize();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setAnchorPoint({0, 0});
        pages_[i]->setContentSize(s);
        // At width 768 page 2 sits at x = 1536, and three pages make a strip 2304 wide.
        pages_[i]->setPosition(float(i) * s.width, 0);
    }
    strip_->setContentSize({float(pages_.size()) * s.width, s.height});
}

void PageView::setOffset(float x) {
    offset_ = x;
    strip_->setPosition(x, 0);
}

void PageView::setCurrentPage(std::size_t i) {
    if (pages_.empty()) return;
    // An index past the end selects the last page.
    current_ = std::min(i, pages_.size() - 1);
    scrolling_ = false;
    setOffset(-float(current_) * contentSize().width);
}

void PageView::scrollToPage(std::size_t i, float seconds) {
    if (pages_.empty()) return;
    // Written this way to catch NaN as well as zero and negatives; step divides by the duration.
    if (!(seconds > 0)) {
        setCurrentPage(i);
        return;
    }
    // The target becomes current at once, so the indicator switches before the strip arrives.
    current_ = std::min(i, pages_.size() - 1);
    scrollFrom_ = offset_;
    scrollTo_ = -double(current_) * contentSize().width;
    scrollTime_ = 0;
    scrollDuration_ = seconds;
    scrolling_ = true;
}

void PageView::step(double dt) {
    // Advances even when nothing scrolls, because endDrag measures the drag's length with it.
    clock_ += dt;
    if (!scrolling_) return;
    scrollTime_ += dt;
    const double t = scrollTime_ / scrollDuration_;
    // Sums of fixed steps miss the end by rounding; land exactly on the page.
    if (t >= 1 - 1e-9) {
        scrolling_ = false;
        setOffset(float(scrollTo_));
        return;
    }
    // Starts fast and slows down: halfway through the time, t = 0.5 gives 0.75, so a scroll from 0
    // to -768 stands at -576.
    const double eased = 1 - (1 - t) * (1 - t);
    setOffset(float(scrollFrom_ + (scrollTo_ - scrollFrom_) * eased));
}

// ---- touches ------------------------------------------------------------------------------------

bool PageView::onTouchBegan(Touch& touch) {
    touchActive_ = true;
    beginDrag(touch);
    return true;
}

void PageView::onTouchMoved(Touch& touch) {
    // No holder is passed, since the view itself has the touch and there is no inner widget to
    // cancel.
    if (touchActive_) dragTo(touch, nullptr);
}

void PageView::onTouchEnded(Touch& touch) {
    if (!touchActive_) return;
    touchActive_ = false;
    endDrag(touch);
}

bool PageView::onDescendantTouch(TouchPhase phase, Widget& holder, Touch& touch) {
    switch (phase) {
        case TouchPhase::Began:
            beginDrag(touch);
            break;
        case TouchPhase::Moved:
            dragTo(touch, &holder);
            break;
        case TouchPhase::Ended:
            endDrag(touch);
            break;
    }
    return true;
}

void PageView::beginDrag(const Touch& touch) {
    tracking_ = true;
    dragging_ = false;
    touchStart_ = touch.location;
}

void PageView::dragTo(const Touch& touch, Widget* holder) {
    if (!tracking_ || pages_.empty()) return;
    const float x = convertToNodeSpace(touch.location).x;
    if (!dragging_) {
        // The threshold is tested in world units, and exactly 10 does not yet start a drag.
        if (std::abs(touch.location.x - touchStart_.x) <= kDragThreshold) return;
        dragging_ = true;
        // The widget that held the touch gives it up, so a swipe begun on a button does not also
        // press it.
        if (holder != nullptr) holder->cancelTouch();
        scrolling_ = false;
        offsetAtTouch_ = offset_;
        // Measured from here rather than from the first contact, so the strip does not jump by the
        // threshold distance.
        dragOriginX_ = x;
        pageAtDrag_ = current_;
        dragStartClock_ = clock_;
    }
    // With three pages of 768 the offset stays within -1536 and 0, so neither end can be dragged
    // past.
    const float lowest = -float(pages_.size() - 1) * contentSize().width;
    setOffset(std::clamp(offsetAtTouch_ + (x - dragOriginX_), lowest, 0.0f));
}

void PageView::endDrag(const Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    // A touch that never became a drag leaves the page, and any scroll under way, alone.
    if (!dragging_) return;
    dragging_ = false;
    const float moved = convertToNodeSpace(touch.location).x - dragOriginX_;
    scrollToPage(snapTarget(moved, clock_ - dragStartClock_), float(kSnapSeconds));
}

// The nearest page, or on a quick swipe at least the neighbour of the page the drag started from.
std::size_t PageView::snapTarget(float moved, double seconds) const {
    const float width = contentSize().width;
    const long last = long(pages_.size()) - 1;
    // An offset of -500 at width 768 is 0.65 pages, which rounds to page 1; a zero width must not
    // reach the division.
    long nearest = width > 0 ? std::lround(-offset_ / width) : 0;
    nearest = std::clamp(nearest, 0L, last);
    // The floor on seconds avoids dividing by zero when no step ran during the drag. Moving 60
    // units in 0.1 s gives 600 and counts as a swipe; 60 in 0.3 s gives 200 and does not.
    const bool fling =
        std::abs(moved) >= kFlingDistance && std::abs(moved) / std::max(seconds, 1e-3) >= kFlingSpeed;
    if (!fling) return std::size_t(nearest);
    const long start = long(pageAtDrag_);
    const long next = std::clamp(moved < 0 ? start + 1 : start - 1, 0L, last);
    // From page 1, a short swipe left goes to 2 though 1 is still nearest; a drag that already
    // reached 3 stays at 3.
    return std::size_t(moved < 0 ? std::max(next, nearest) : std::min(next, nearest));
}

// ---- drawing ------------------------------------------------------------------------------------

void PageView::draw(Renderer&, const Affine&) {}  // the view itself has no picture

void PageView::visit(Renderer& renderer, const Affine& parentWorld) {
    Layout::visit(renderer, parentWorld);
    // Visibility is checked again, as the base visit skipping a hidden view does not end this
    // method.
    if (!isVisible() || !indicator_ || pages_.empty()) return;
    drawIndicator(renderer, parentWorld * nodeToParentTransform());
}

Vec2 PageView::indicatorDotPosition(std::size_t i) const {
    const float centre = contentSize().width / 2;
    // Centres the row: three dots at width 768 stand at x = 360, 384 and 408 before the offset.
    const float first = centre - kDotSpacing * float(pages_.size() - 1) / 2;
    return Vec2(first + kDotSpacing * float(i), kIndicatorY) + indicatorOffset_;
}

void PageView::drawIndicator(Renderer& renderer, const Affine& world) const {
    const auto alpha = static_cast<unsigned char>(std::clamp(opacity(), 0, 255));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const Vec2 p = indicatorDotPosition(i);
        const Color3B c = i == current_ ? currentDotColor_ : dotColor_;
        const Rect dot(p.x - kDotRadius, p.y - kDotRadius, 2 * kDotRadius, 2 * kDotRadius);
        renderer.fill(world.applyRect(dot), Color4B{c.r, c.g, c.b, alpha});
    }
}

}  // namespace eng
