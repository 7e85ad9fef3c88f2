/*
 * Runs the scene stack and the frame clock, and hands out the engine's services. Apart from a
 * first scene, which enters at once, a scene change is only recorded as the single pending
 * request; it is applied when the callback or input event ends, or near the end of a frame. All
 * state sits in Impl, which the timed passes called from frame share. draw changes none of the
 * clock; it reads the fade's progress from the time the last frame or event left.
 */
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/picture_source.h"
#include "engine/stage_impl.h"

namespace eng {

namespace {
Stage* g_stage = nullptr;  // the engine's one instance pointer
}

Stage::Stage(Platform& platform, Audio& audio) : impl_(std::make_unique<Impl>(*this, platform, audio)) {
    if (g_stage) std::fprintf(stderr, "warning: a second stage replaces the live one\n");
    g_stage = this;
    impl_->textures.setResolver(defaultPictureResolver());
    // The recorder's clock captures this stage, so the destructor has to clear it.
    if (auto* rec = dynamic_cast<RecordingAudio*>(&audio)) rec->clock = [this] { return time(); };
}

Stage::~Stage() {
    auto& m = *impl_;
    // Every scene is emptied of actions, schedules and listeners before anything is destroyed.
    if (m.pending) m.releaseScene(std::move(m.pending->scene));
    m.pending.reset();
    m.releaseScene(std::move(m.fade.outgoing));
    for (auto& s : m.fade.covered) m.releaseScene(std::move(s));
    m.fade.covered.clear();
    // Each scene is off the stack before it is released, so stackDepth and runningScene no longer
    // count it while that runs.
    while (!m.stack.empty()) {
        ScenePtr s = std::move(m.stack.back());
        m.stack.pop_back();
        m.releaseScene(std::move(s));
    }
    // The list is moved out before its nodes die: a node buried by a destructor lands in the
    // emptied member, and the next turn takes it.
    while (!m.graveyard.empty()) {
        auto dead = std::move(m.graveyard);
        m.graveyard.clear();
    }
    m.actions.clear();
    m.schedules.clear();
    if (auto* rec = dynamic_cast<RecordingAudio*>(&m.audio)) rec->clock = nullptr;
    // If a later stage has taken over the pointer, destroying this one must leave it alone.
    if (g_stage == this) g_stage = nullptr;
}

Stage& Stage::get() {
    if (!g_stage) {
        std::fprintf(stderr, "fatal: the engine was used with no stage\n");
        std::abort();
    }
    return *g_stage;
}

bool Stage::exists() {
    return g_stage != nullptr;
}

// ---- scene stack ----------------------------------------------------------------------------------

void Stage::runWithScene(ScenePtr scene) {
    if (!scene) return;
    auto& m = *impl_;
    // Entering at once is possible only with nothing to leave and no pass under way; otherwise the
    // scene goes in as a replace with no fade.
    if (m.stack.empty() && !m.fade.active && !m.inPass) {
        m.stack.push_back(std::move(scene));
        m.enterScene(m.top());
        if (onSceneChanged) onSceneChanged(m.top());
        return;
    }
    replaceScene(std::move(scene), 0);
}

namespace {
void request(Stage::Impl& m, Stage::Impl::RequestKind kind, ScenePtr scene, float fade) {
    if (m.pending) m.releaseScene(std::move(m.pending->scene));  // the last request wins
    // The last field records whether a callback is running. fire applies such a request as the
    // outermost callback returns; a request made outside callbacks waits for inputDone or the end
    // of the frame.
    m.pending = Stage::Impl::Request{kind, std::move(scene), fade, m.firing > 0};
}
}  // namespace

void Stage::replaceScene(ScenePtr scene, float fadeSeconds) {
    if (scene) request(*impl_, Impl::RequestKind::Replace, std::move(scene), fadeSeconds);
}

void Stage::replaceAllScenes(ScenePtr scene, float fadeSeconds) {
    if (scene) request(*impl_, Impl::RequestKind::ReplaceAll, std::move(scene), fadeSeconds);
}

void Stage::pushScene(ScenePtr scene) {
    if (scene) request(*impl_, Impl::RequestKind::Push, std::move(scene), 0);
}

void Stage::popScene() {
    request(*impl_, Impl::RequestKind::Pop, nullptr, 0);
}

void Stage::end() {
    impl_->endRequested = true;
}

Scene* Stage::runningScene() const {
    return impl_->top();
}
std::size_t Stage::stackDepth() const {
    return impl_->stack.size();
}
bool Stage::inTransition() const {
    return impl_->fade.active;
}

double Stage::transitionProgress() const {
    const auto& f = impl_->fade;
    // A fade with no length reports 0, which also avoids dividing by zero. Starting at 2.0 and
    // lasting 0.5, a fade at 2.125 gives 0.25.
    if (!f.active || f.duration <= 0) return 0;
    return std::clamp((impl_->now - f.startAt) / f.duration, 0.0, 1.0);
}

bool Stage::endRequested() const {
    return impl_->endRequested;
}

bool Stage::isActive(const Scene* scene) const {
    // During a fade the top is already the incoming scene, so the outgoing one fails this test.
    return scene && scene == impl_->top() && !scene->isPaused();
}

bool Stage::onStack(const Scene* scene) const {
    const auto& stack = impl_->stack;
    return scene &&
           std::any_of(stack.begin(), stack.end(), [&](const ScenePtr& s) { return s.get() == scene; });
}

// ---- time -----------------------------------------------------------------------------------------

void Stage::frame(double dt) {
    auto& m = *impl_;
    if (!m.loopRunning || m.ended) return;
    if (m.zeroNextDt) {
        dt = 0;  // the time spent stopped does not count
        m.zeroNextDt = false;
    }
    // The negated comparison also catches NaN, which a plain dt < 0 would let through.
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    m.frameStart = m.time;
    m.entries.clear();
    // The frame's bounds are set before any pass, because the timers and simulations measure each
    // scene's share of the frame against them.
    m.frameEnd = m.advanceEnd = m.time + dt;
    m.now = m.frameEnd;
    // While this is set, fire dates callbacks inside the frame, and inputDone leaves requests
    // alone.
    m.inPass = true;
    m.runTimers(dt);
    m.stepSimulations(dt);
    m.advanceFade();
    // Here now equals frameEnd, so a scene brought in by a host's request starts its clock at the
    // end of this frame.
    m.applyRequest();
    // Buried nodes die only after the timers and simulations, since stepSimulations walks raw node
    // pointers gathered beforehand.
    while (!m.graveyard.empty()) {
        auto dead = std::move(m.graveyard);
        m.graveyard.clear();
    }
    // Dead slots are dropped only now, because advanceSlots walks these lists by index.
    m.compact();
    m.inPass = false;
    m.time = m.now = m.frameEnd;
    ++m.frames;
    // A call to end lets the current frame finish; later calls to frame return at once.
    if (m.endRequested) m.ended = true;
}

double Stage::time() const {
    return impl_->now;
}
std::uint64_t Stage::frameCount() const {
    return impl_->frames;
}
void Stage::stopLoop() {
    impl_->loopRunning = false;
}

void Stage::startLoop() {
    // Starting a running loop must not reach the flag below, or the next frame would lose its
    // time.
    if (impl_->loopRunning) return;
    impl_->loopRunning = true;
    impl_->zeroNextDt = true;
}

bool Stage::loopRunning() const {
    return impl_->loopRunning;
}

// ---- view -----------------------------------------------------------------------------------------

bool Stage::hasRenderView() const {
    return impl_->hasView;
}

void Stage::createRenderView(const std::string& name) {
    impl_->hasView = true;
    impl_->viewName = name;
    impl_->platform.openRenderView(name);
}

const std::string& Stage::renderViewName() const {
    return impl_->viewName;
}
Size Stage::screenSize() const {
    return impl_->platform.screenSize();
}

void Stage::setDesignResolution(Size design) {
    impl_->hasDesign = true;
    impl_->design = design;
}

bool Stage::hasDesignResolution() const {
    return impl_->hasDesign;
}
Size Stage::visibleSize() const {
    return impl_->hasDesign ? impl_->design : screenSize();
}
int Stage::platformCode() const {
    return impl_->platform.platformCode();
}
Platform& Stage::platform() {
    return impl_->platform;
}

// ---- services -------------------------------------------------------------------------------------

Audio& Stage::audio() {
    return impl_->audio;
}
Random& Stage::random() {
    return impl_->random;
}
TextureCache& Stage::textures() {
    return impl_->textures;
}

void Stage::purgeCachedData() {
    impl_->textures.purgeUnused();
    ++impl_->purges;
}

int Stage::purgeCount() const {
    return impl_->purges;
}

// ---- drawing --------------------------------------------------------------------------------------

void Stage::draw(Renderer& renderer) {
    auto& m = *impl_;
    const Size area = visibleSize();
    renderer.begin(area);
    Scene* shown = m.top();
    double black = 0;
    if (m.fade.active) {
        // At progress 0.25 the outgoing scene shows under half black, an alpha of 128; at 0.75 the
        // incoming one does. The scenes swap at 0.5, when the screen is fully black.
        const double p = transitionProgress();
        // Out to black over the first half, in from black over the second.
        if (p < 0.5) {
            shown = m.fade.outgoing.get();
            black = p * 2;
        } else {
            black = (1 - p) * 2;
        }
    }
    if (shown) shown->visit(renderer, Affine::identity());
    // The fill follows the visit so that it covers the scene.
    if (black > 0)
        renderer.fill({0, 0, area.width, area.height},
                      {0, 0, 0, (unsigned char)std::lround(std::min(1.0, black) * 255)});
    renderer.end();
}

}  // namespace eng
