// The scene stack: requests applied at the frame boundary, the black fade, push and pop.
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
    StageAccess::setPaused(*s, false);
    if (!s->isRunning()) s->onEnter();
}

// Nothing of a released scene may run again: its actions, schedules and listeners go first.
void Stage::Impl::releaseScene(ScenePtr s) {
    if (!s) return;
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
    fade.elapsed = fade.duration = 0;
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
                StageAccess::setPaused(*covered, true);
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
                fade.elapsed = 0;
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
