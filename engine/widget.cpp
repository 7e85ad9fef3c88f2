/*
 * Turns the touches of a node into widget events and draws the widget with its children. The
 * constructor registers one swallowing listener that checks flags, visibility and boxes when a
 * touch begins and then passes each phase on to the virtual handlers. Widget ancestors hear of a
 * touch too, and may take it over with cancelTouch(). The touchActive_ flag ties the phases
 * together: it is set on begin, and moves, ends and cancels are emitted only while it is set.
 */
#include "engine/widget.h"

#include "engine/renderer.h"

namespace eng {

namespace {

bool ownBoxContains(const Node& node, Vec2 design) {
    const Size s = node.contentSize();
    return Rect(0, 0, s.width, s.height).contains(node.convertToNodeSpace(design));
}

}  // namespace

Widget::Widget() {
    TouchListener listener;
    listener.swallow = true;
    listener.onBegan = [this](Touch& touch) {
        // Ancestors hear of the touch only after this widget has accepted it, so a refused touch
        // leaves no trace in them.
        if (!acceptsTouchAt(touch.location) || !onTouchBegan(touch)) return false;
        reportToAncestors(TouchPhase::Began, touch);
        return true;
    };
    listener.onMoved = [this](Touch& touch) {
        // Ancestors go first: if a container calls cancelTouch() here, touchActive_ is already
        // cleared and the base onTouchMoved below emits nothing. The end works the same way, so a
        // cancelled touch does not also end as a tap.
        reportToAncestors(TouchPhase::Moved, touch);
        onTouchMoved(touch);
    };
    // A cancel from the platform is delivered as an end (onCancelled left empty).
    listener.onEnded = [this](Touch& touch) {
        reportToAncestors(TouchPhase::Ended, touch);
        onTouchEnded(touch);
    };
    addTouchListener(std::move(listener));
}

// Hidden ancestors of any node type block the touch, but only widget ancestors can block it by
// being disabled. An ancestor's touch-enabled flag does not matter.
bool Widget::acceptsTouchAt(Vec2 design) const {
    if (!touchEnabled_ || !enabled_ || !isVisible()) return false;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (!n->isVisible()) return false;
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w != nullptr && !w->isEnabled()) return false;
    }
    return insideBoxAndClips(design);
}

bool Widget::insideBoxAndClips(Vec2 design) const {
    if (!ownBoxContains(*this, design)) return false;
    // Ancestors that do not clip are skipped, so a child sticking out of a plain container can
    // still be touched there.
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        const auto* w = dynamic_cast<const Widget*>(n);
        if (w != nullptr && w->isClippingEnabled() && !ownBoxContains(*w, design)) return false;
    }
    return true;
}

void Widget::reportToAncestors(TouchPhase phase, Touch& touch) {
    for (Node* n = parent(); n != nullptr; n = n->parent()) {
        auto* w = dynamic_cast<Widget*>(n);
        if (w != nullptr && w->onDescendantTouch(phase, *this, touch)) return;
    }
}

bool Widget::onTouchBegan(Touch&) {
    touchActive_ = true;
    emit(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch&) {
    if (touchActive_) emit(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch&) {
    if (!touchActive_) return;
    // Cleared before the handler runs, so a cancelTouch() from inside it sends no second event.
    touchActive_ = false;
    emit(TouchEventType::Ended);
}

void Widget::cancelTouch() {
    if (!touchActive_) return;
    touchActive_ = false;
    emit(TouchEventType::Cancelled);
}

void Widget::emit(TouchEventType type) {
    if (!handler_) return;
    // A copy, so the handler may replace itself while it runs.
    TouchHandler handler = handler_;
    handler(this, type);
}

// Children with a negative z-order are drawn behind the widget's own picture and the rest in
// front. The single split point relies on children() being sorted by z-order.
void Widget::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible() || scaleX() == 0 || scaleY() == 0) return;
    const Affine world = parentWorld * nodeToParentTransform();
    const Affine drawn = world * drawingTransform();
    const Size s = contentSize();
    // The clip uses the transform without drawingTransform(), so a zoomed picture does not widen
    // the clip box, which stays the one used for hit tests.
    if (clipping_) renderer.pushClip(world.applyRect(Rect(0, 0, s.width, s.height)));
    const std::vector<Node*> kids = children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) kids[i]->visit(renderer, drawn);
    draw(renderer, drawn);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, drawn);
    if (clipping_) renderer.popClip();
}

}  // namespace eng
