// Touches and keys: one finger at a time, served front to back by drawing order to the listeners of
// the running scene; a claimed touch stays with its listener.
#include "engine/stage_impl.h"

namespace eng {

namespace {

// A node under a covered scene still counts as running, so the scene check is what keeps input
// away from it.
bool reachable(const Node* n, const Scene* top) {
    return n->isRunning() && n->scene() == top;
}

enum class Phase { Moved, Ended, Cancelled };

// A claim is a node and a listener index, so both are checked again here: an earlier callback may
// have taken the node off the stage or cleared its listeners.
void deliver(const Stage::Impl::Claim& c, Phase phase, Touch touch) {
    Node* n = c.node;
    if (!n->isRunning() || c.index >= n->touchListeners().size()) return;
    const TouchListener& l = n->touchListeners()[c.index];
    // The callback is copied out before the call, so a listener may remove itself while running. A
    // cancel without an onCancelled falls back to onEnded.
    std::function<void(Touch&)> fn = phase == Phase::Moved                        ? l.onMoved
                                     : phase == Phase::Cancelled && l.onCancelled ? l.onCancelled
                                                                                  : l.onEnded;
    if (fn) fn(touch);
}

}  // namespace

std::vector<Stage::Impl::Claim> Stage::Impl::touchTargets() const {
    std::vector<Claim> out;
    Scene* t = top();
    if (!t) return out;
    std::vector<Node*> order;
    collectDrawOrder(*t, order);
    // Reverse drawing order puts the node drawn last, hence frontmost, first. Listeners of one
    // node keep the order they were added in.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (std::size_t i = 0; i < (*it)->touchListeners().size(); ++i) out.push_back({*it, i});
    return out;
}

// Ends the claims but leaves held set: until the finger lifts, its moves reach no one and another
// touchDown is still ignored.
void Stage::Impl::endHeldTouch(bool asCancel) {
    auto held = std::move(claims);
    claims.clear();
    for (auto& c : held) deliver(c, asCancel ? Phase::Cancelled : Phase::Ended, touch);
}

void Stage::touchDown(Vec2 p) {
    auto& m = *impl_;
    if (m.held) return;  // a second finger is ignored
    m.held = true;
    m.touch = Touch{0, p, p, p};
    m.claims.clear();
    if (m.dispatchOpen()) {
        for (const auto& c : m.touchTargets()) {
            // The list was built before any callback ran, so each target is tested again at its
            // turn.
            if (!reachable(c.node, m.top()) || c.index >= c.node->touchListeners().size()) continue;
            const TouchListener& l = c.node->touchListeners()[c.index];
            // Callback and swallow flag are copied first, since onBegan may change the listener
            // vector and leave l dangling.
            auto began = l.onBegan;
            const bool swallow = l.swallow;
            Touch t = m.touch;
            if (began && began(t)) {
                m.claims.push_back(c);
                // Without swallow a claim is shared: listeners further back are still asked and
                // may claim the touch too.
                if (swallow) break;
            }
        }
    }
    m.inputDone();
}

void Stage::touchMove(Vec2 p) {
    auto& m = *impl_;
    if (!m.held) return;
    m.touch.previousLocation = m.touch.location;
    m.touch.location = p;
    if (m.dispatchOpen()) {
        // Iterates a copy, because a callback may end the touch and empty m.claims.
        auto claims = m.claims;
        for (auto& c : claims) deliver(c, Phase::Moved, m.touch);
    }
    m.inputDone();
}

void Stage::touchUp(Vec2 p) {
    endTouch(p, false);
}

void Stage::touchCancel(Vec2 p) {
    endTouch(p, true);
}

// The end of the held touch goes to the listeners that claimed it, as an end or a cancel.
void Stage::endTouch(Vec2 p, bool cancelled) {
    auto& m = *impl_;
    if (!m.held) return;
    // Released before delivery, so touchHeld() is already false inside the end callbacks.
    m.held = false;
    m.touch.previousLocation = m.touch.location;
    m.touch.location = p;
    auto claims = std::move(m.claims);
    m.claims.clear();
    if (m.dispatchOpen())
        for (auto& c : claims) deliver(c, cancelled ? Phase::Cancelled : Phase::Ended, m.touch);
    m.inputDone();
}

void Stage::keyReleased(int keyCode) {
    auto& m = *impl_;
    if (m.dispatchOpen()) {
        Scene* t = m.top();
        std::vector<Node*> order;
        collectDrawOrder(*t, order);
        std::vector<std::pair<Node*, std::size_t>> targets;
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            for (std::size_t i = 0; i < (*it)->keyListeners().size(); ++i) targets.push_back({*it, i});
        // Keys are not claimed: nothing stops this loop early, so each listener still reachable
        // gets the release.
        for (auto& [n, i] : targets) {
            if (!reachable(n, t) || i >= n->keyListeners().size()) continue;
            auto fn = n->keyListeners()[i].onReleased;
            if (fn) fn(keyCode);
        }
    }
    m.inputDone();
}

bool Stage::touchHeld() const {
    return impl_->held;
}

}  // namespace eng
