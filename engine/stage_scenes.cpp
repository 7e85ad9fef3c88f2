// The scene stack: requests applied at their event's time, the black fade, push and pop.
#include "engine/stage_impl.h"

namespace eng {

namespace {
void dropListeners(Node& n) {
    n.removeAllListeners();
    for (auto& c : StageAccess::kids(n)) dropListeners(*c);
}
}  // namespace

void StageAccess::setPaused(Scene& s, bool p) {
    s.paused_ = p;
}

void Stage::Impl::enterScene(Scene* s) {
    if (!s) return;
    if (inPass) entries.push_back({s, now});
    if (const Cover* c = coverOf(s)) {
        // Uncovered: its actions go on from where they stood, later by the time spent covered.
        const double coveredAt = c->at;
        for (auto* list : {&actions, &schedules})
            for (auto& slot : *list)
                if (slot->alive && sceneOf(*slot->target) == s)
                    slot->at = slot->at == coveredAt ? now : slot->at + (now - coveredAt);
        covers.erase(covers.begin() + (c - covers.data()));
    }
    StageAccess::setPaused(*s, false);
    if (s->isRunning()) return;
    // Set up earlier (at its request, or before): its clock starts now.
    for (auto* list : {&actions, &schedules})
        for (auto& slot : *list)
            if (slot->alive && sceneOf(*slot->target) == s) slot->at = now;
    s->onEnter();
}

void Stage::Impl::coverScene(Scene& s) {
    StageAccess::setPaused(s, true);
    if (!coverOf(&s)) covers.push_back({&s, now});
}

const Stage::Impl::Cover* Stage::Impl::coverOf(const Scene* s) const {
    for (const Cover& c : covers)
        if (s && c.scene == s) return &c;
    return nullptr;
}

// Nothing of a released scene may run again: its actions, schedules and listeners go first.
void Stage::Impl::releaseScene(ScenePtr s) {
    if (!s) return;
    std::erase_if(covers, [&](const Cover& c) { return c.scene == s.get(); });
    dropListeners(*s);
    s->cleanup();
    if (s->isRunning()) s->onExit();
    bury(std::move(s));
}

void Stage::Impl::finishFade() {
    fade.active = false;
    releaseScene(std::move(fade.outgoing));
    for (auto& s : fade.covered) releaseScene(std::move(s));
    fade.covered.clear();
    fade.startAt = fade.duration = 0;
}

bool Stage::Impl::dispatchOpen() const {
    const Scene* t = top();
    return t && !fade.active && !t->isPaused();
}

void Stage::Impl::applyRequest() {
    if (!pending) return;
    Request r = std::move(*pending);
    pending.reset();
    if (fade.active) finishFade();
    switch (r.kind) {
        case RequestKind::Push: {
            if (Scene* covered = top()) {
                endHeldTouch(false);  // its end goes to the scene that claimed it
                coverScene(*covered);
            }
            stack.push_back(std::move(r.scene));
            enterScene(top());
            break;
        }
        case RequestKind::Pop: {
            if (stack.size() <= 1) {  // popping the last scene ends the game
                endRequested = true;
                return;
            }
            claims.clear();
            ScenePtr gone = std::move(stack.back());
            stack.pop_back();
            releaseScene(std::move(gone));
            enterScene(top());
            break;
        }
        case RequestKind::Replace:
        case RequestKind::ReplaceAll: {
            ScenePtr out;
            if (!stack.empty()) {
                out = std::move(stack.back());
                stack.pop_back();
            }
            std::vector<ScenePtr> covered;
            if (r.kind == RequestKind::ReplaceAll) {
                covered = std::move(stack);
                stack.clear();
            }
            claims.clear();  // nothing is dispatched to a leaving scene
            stack.push_back(std::move(r.scene));
            enterScene(top());  // its clock starts with the fade
            if (out && r.fade > 0) {
                fade.active = true;
                fade.duration = r.fade;
                fade.startAt = now;
                fade.outgoing = std::move(out);
                fade.covered = std::move(covered);
            } else {
                releaseScene(std::move(out));
                for (auto& s : covered) releaseScene(std::move(s));
            }
            break;
        }
    }
    if (stage.onSceneChanged) stage.onSceneChanged(top());
}

}  // namespace eng
