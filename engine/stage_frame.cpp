// The timed part of a frame: actions in the order they were run, then schedules, then simulations,
// with exact event times inside the frame.
#include <algorithm>

#include "engine/layer.h"
#include "engine/stage_impl.h"

namespace eng {

bool nodePaused(const Node& n) {
    if (!n.isRunning()) return true;
    const Node* root = &n;
    while (root->parent()) root = root->parent();
    const auto* scene = dynamic_cast<const Scene*>(root);
    return scene && scene->isPaused();
}

void collectDrawOrder(Node& root, std::vector<Node*>& out) {
    const auto& kids = StageAccess::kids(root);
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->zOrder() < 0; ++i) collectDrawOrder(*kids[i], out);
    out.push_back(&root);
    for (; i < kids.size(); ++i) collectDrawOrder(*kids[i], out);
}

void Stage::Impl::enlist(const std::shared_ptr<ActionSlot>& slot) {
    slot->registered = true;
    // Started inside a frame: it owes the part of the frame after its start.
    slot->catchUp = inPass ? std::max(0.0, frameEnd - now) : -1;
    (slot->schedule ? schedules : actions).push_back(slot);
}

void Stage::Impl::fire(double dtLeft, const std::function<void()>& fn) {
    const double saved = now;
    now = inPass ? frameEnd - dtLeft : time;
    fn();
    eventDone(now);
    now = saved;
}

void Stage::Impl::eventDone(double at) {
    if (stage.afterEvent) stage.afterEvent(at);
}

void Stage::Impl::inputDone() {
    eventDone(now);
    // Input arrives between frames, so applying here starts the new scene's clock (and its fade) at
    // the event's own time, whatever the frame length.
    if (!inPass) applyRequest();
}

void Stage::Impl::bury(std::unique_ptr<Node> node) {
    if (node) graveyard.push_back(std::move(node));
}

void Stage::Impl::forget(Node* node) {
    claims.erase(std::remove_if(claims.begin(), claims.end(), [&](const Claim& c) { return c.node == node; }),
                 claims.end());
}

void Stage::Impl::advanceSlots(std::vector<std::shared_ptr<ActionSlot>>& list, std::size_t from, double dt) {
    // The list may grow while it is walked (actions run from callbacks); index, never iterate.
    for (std::size_t i = from; i < list.size(); ++i) {
        std::shared_ptr<ActionSlot> slot = list[i];
        if (!slot->alive) continue;
        const double use = slot->catchUp >= 0 ? slot->catchUp : dt;
        slot->catchUp = -1;
        if (nodePaused(*slot->target)) continue;
        slot->action->advance(use);
        if (slot->alive && slot->action->isDone()) {
            slot->alive = false;
            StageAccess::dropFinished(*slot->target, slot.get());
        }
    }
}

void Stage::Impl::runTimers(double dt) {
    std::size_t a = 0, s = 0;
    // Schedules may start actions and actions may start schedules: repeat until nothing new came.
    do {
        advanceSlots(actions, a, dt);
        a = actions.size();
        advanceSlots(schedules, s, dt);
        s = schedules.size();
    } while (a < actions.size() || s < schedules.size());
}

void Stage::Impl::stepSimulations(double dt) {
    std::vector<Node*> order;
    for (auto& scene : stack)
        if (!scene->isPaused()) collectDrawOrder(*scene, order);
    if (fade.outgoing) collectDrawOrder(*fade.outgoing, order);
    for (Node* n : order)
        if (n->wantsStep() && !nodePaused(*n)) n->step(dt);
}

void Stage::Impl::advanceFade(double dt) {
    if (!fade.active) return;
    fade.elapsed += dt;
    if (fade.elapsed >= fade.duration - 1e-9) finishFade();
}

void Stage::Impl::compact() {
    for (auto* list : {&actions, &schedules}) {
        list->erase(std::remove_if(list->begin(), list->end(), [](auto& s) { return !s->alive; }),
                    list->end());
        for (auto& s : *list) s->catchUp = -1;
    }
}

}  // namespace eng
