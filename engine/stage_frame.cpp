// The timed part of a frame: actions in the order they were run, then schedules, then simulations,
// with exact event times inside the frame.
#include <algorithm>

#include "engine/layer.h"
#include "engine/stage_impl.h"

namespace eng {

const Scene* sceneOf(const Node& n) {
    const Node* root = &n;
    while (root->parent()) root = root->parent();
    return dynamic_cast<const Scene*>(root);
}

bool nodePaused(const Node& n) {
    if (!n.isRunning()) return true;
    const Scene* scene = sceneOf(n);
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
    // Its clock starts now; inside a frame it owes the part of the frame after its start. On a covered
    // scene it starts when the scene runs again.
    slot->at = now;
    if (const Cover* c = coverOf(sceneOf(*slot->target))) slot->at = std::min(now, c->at);
    (slot->schedule ? schedules : actions).push_back(slot);
}

void Stage::Impl::fire(double dtLeft, const std::function<void()>& fn) {
    const double saved = now;
    now = inPass ? advanceEnd - dtLeft : time;
    ++firing;
    fn();
    --firing;
    eventDone(now);
    // A scene change asked for by the callback happens at its due time: the incoming scene's clock,
    // its fade or its cover start there, and it runs for the rest of this frame.
    if (firing == 0 && inPass && pending && pending->fromCallback) applyRequest();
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
        bool held = false;  // stopped short of the frame's end: it may not even take a zero step
        const double until = slotUntil(*slot, held);
        if (slot->at > until || (held && slot->at >= until)) continue;
        // A slot that ran to the end of the last frame takes the frame's own step, so that whole
        // frames add up exactly as they always have.
        const double use = slot->at == frameStart && until == frameEnd ? dt : until - slot->at;
        slot->at = until;
        advanceEnd = until;
        slot->action->advance(use);
        advanceEnd = frameEnd;
        if (slot->alive && slot->action->isDone()) {
            slot->alive = false;
            StageAccess::dropFinished(*slot->target, slot.get());
        }
    }
}

double Stage::Impl::slotUntil(ActionSlot& slot, bool& held) {
    const Node& n = *slot.target;
    if (!n.isRunning()) {  // off the stage: its actions wait, and the time passes them by
        slot.at = std::max(slot.at, frameEnd);
        held = true;
        return frameEnd;
    }
    const Scene* scene = sceneOf(n);
    double until = frameEnd;
    if (scene && scene->isPaused()) {  // covered: it runs up to the moment it was covered
        const Cover* c = coverOf(scene);
        until = c ? std::min(until, c->at) : slot.at;
        held = true;
    }
    // The scene leaving in a fade runs until the fade ends.
    if (fade.active && scene && scene == fade.outgoing.get() && fadeEnd() < until) {
        until = fadeEnd();
        held = true;
    }
    return until;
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
    std::vector<std::pair<std::size_t, double>> steps;  // where each scene's nodes end, and their step
    auto add = [&](Scene& scene) {
        double step = 0;
        if (!sceneStep(scene, dt, step)) return;
        collectDrawOrder(scene, order);
        steps.push_back({order.size(), step});
    };
    for (auto& scene : stack) add(*scene);
    if (fade.outgoing) add(*fade.outgoing);
    std::size_t scene = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        while (i >= steps[scene].first) ++scene;
        Node* n = order[i];
        if (n->wantsStep() && n->isRunning()) n->step(steps[scene].second);
    }
}

bool Stage::Impl::sceneStep(const Scene& scene, double dt, double& step) const {
    // A scene that started, was covered or left inside this frame steps for its part of the frame.
    double from = frameStart, to = frameEnd;
    for (const Cover& e : entries)
        if (e.scene == &scene) from = std::max(from, e.at);
    if (scene.isPaused()) {
        const Cover* c = coverOf(&scene);
        if (!c || c->at <= frameStart) return false;
        to = std::min(to, c->at);
    }
    if (&scene == fade.outgoing.get() && fade.active) to = std::min(to, fadeEnd());
    if (from == frameStart && to == frameEnd) {
        step = dt;
        return true;
    }
    step = to - from;
    return step > 0;
}

void Stage::Impl::advanceFade() {
    if (fade.active && frameEnd >= fadeEnd() - 1e-9) finishFade();
}

void Stage::Impl::compact() {
    for (auto* list : {&actions, &schedules})
        list->erase(std::remove_if(list->begin(), list->end(), [](auto& s) { return !s->alive; }),
                    list->end());
}

}  // namespace eng
