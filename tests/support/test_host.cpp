/*
 * Drives a stage by hand: time passes only when a test asks for it, through step, advance,
 * runUntil or an input event. Each touch or key is handed to the stage and followed by one frame
 * of frameStep, so its effects can be checked on return. Input points are in design space; the In
 * variants convert from a node's own space first. The queries walk the running scene's tree, or
 * the subtree of a given root.
 */
#include "tests/support/test_host.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/layer.h"
#include "engine/local_time.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace testkit {

TestHost::TestHost(eng::Size screenPx, int platformCode) {
    // The stage is built from platform_, so the screen and code are set first.
    platform_.screen = screenPx;
    platform_.code = platformCode;
    eng::setLocalTimeProvider({});
    stage_ = std::make_unique<eng::Stage>(platform_, audio_);
}

TestHost::~TestHost() {
    // The stage was built on platform_ and audio_, so it is destroyed while both still exist.
    stage_.reset();
    eng::setLocalTimeProvider({});
}

eng::Stage& TestHost::stage() {
    return *stage_;
}
eng::RecordingAudio& TestHost::audio() {
    return audio_;
}
eng::HeadlessPlatform& TestHost::platform() {
    return platform_;
}

void TestHost::launch(eng::Application& app) {
    // Only the address is kept, so the application must outlive later background and foreground
    // calls.
    app_ = &app;
    app.onContextAttributes();
    app.onStartUp();
}

void TestHost::background() {
    if (app_) app_->onBackground();
}

void TestHost::foreground() {
    if (app_) app_->onForeground();
}

void TestHost::step(double dt) {
    stage_->frame(dt);
}

void TestHost::advance(double seconds) {
    // Count whole steps from the target time, so the sum never drifts past it.
    const double start = stage_->time();
    const double end = start + seconds;
    // At a frameStep of 1/60, 0.11 s gives 6 whole frames and a last one of 0.01 s. The 1e-9 keeps
    // a quotient rounded to just under 6 from counting as 5.
    const auto whole = static_cast<long long>(std::floor(seconds / frameStep + 1e-9));
    double reached = start;
    for (long long i = 1; i <= whole; ++i) {
        const double next = start + double(i) * frameStep;
        stage_->frame(next - reached);
        reached = next;
    }
    // A remainder this small, or below zero, is rounding and gets no frame.
    if (end - reached > 1e-12) stage_->frame(end - reached);
}

// The condition is tested before any frame, so one that already holds costs no time, and again
// after the last, so one met right at the limit still counts. The final frame is cut to end on the
// limit: 0.04 s at 1/60 runs two full frames and one of about 0.0067 s.
bool TestHost::runUntil(const std::function<bool()>& pred, double timeoutSeconds) {
    const double limit = stage_->time() + timeoutSeconds;
    while (!pred()) {
        if (stage_->time() >= limit - 1e-12) return false;
        const double before = stage_->time();
        step(std::min(frameStep, limit - before));
        if (stage_->time() == before) return pred();  // the loop is stopped or the game ended
    }
    return true;
}

double TestHost::now() const {
    return stage_->time();
}

void TestHost::down(eng::Vec2 p) {
    stage_->touchDown(p);
    step(frameStep);
}

void TestHost::move(eng::Vec2 p) {
    stage_->touchMove(p);
    step(frameStep);
}

void TestHost::up(eng::Vec2 p) {
    stage_->touchUp(p);
    step(frameStep);
}

void TestHost::cancel(eng::Vec2 p) {
    stage_->touchCancel(p);
    step(frameStep);
}

void TestHost::tap(eng::Vec2 p) {
    down(p);
    up(p);
}

void TestHost::drag(const std::vector<eng::Vec2>& path) {
    if (path.empty()) return;
    down(path.front());
    // The first point is also sent as a move, so a path of 3 points takes 5 frames: down, three
    // moves, up.
    for (const eng::Vec2& p : path) move(p);
    up(path.back());
}

void TestHost::key(int code) {
    stage_->keyReleased(code);
    step(frameStep);
}

void TestHost::back() {
    key(eng::kKeyBack);
}

eng::Vec2 TestHost::design(const eng::Node& node, eng::Vec2 local) {
    return node.convertToWorldSpace(local);
}

void TestHost::downIn(const eng::Node& n, eng::Vec2 local) {
    down(design(n, local));
}
void TestHost::moveIn(const eng::Node& n, eng::Vec2 local) {
    move(design(n, local));
}
void TestHost::upIn(const eng::Node& n, eng::Vec2 local) {
    up(design(n, local));
}
void TestHost::tapIn(const eng::Node& n, eng::Vec2 local) {
    tap(design(n, local));
}

eng::Scene* TestHost::scene() const {
    return stage_->runningScene();
}

eng::Node* TestHost::layer() const {
    eng::Scene* s = scene();
    if (!s || s->childCount() == 0) return nullptr;
    return s->children().front();
}

std::string TestHost::pictureOf(const eng::Node& n) {
    if (auto* s = dynamic_cast<const eng::Sprite*>(&n)) return s->file();
    if (auto* b = dynamic_cast<const eng::ProgressBar*>(&n)) return b->file();
    if (auto* b = dynamic_cast<const eng::Button*>(&n)) return b->normalPicture();
    return "";
}

namespace {
// Parents come before their children; a false from visit skips only that node's subtree, not its
// siblings.
void walk(eng::Node* n, const std::function<bool(eng::Node&)>& visit) {
    if (!visit(*n)) return;
    for (eng::Node* c : n->children()) walk(c, visit);
}
}  // namespace

eng::Node* TestHost::find(const std::function<bool(eng::Node&)>& pred, eng::Node* root) const {
    if (!root) root = scene();
    if (!root) return nullptr;
    eng::Node* found = nullptr;
    walk(root, [&](eng::Node& n) {
        // The walk cannot be stopped from here, so after a match the remaining siblings are turned
        // away unexamined and the first match stands.
        if (found) return false;
        if (pred(n)) found = &n;
        return !found;
    });
    return found;
}

eng::Node* TestHost::findByPicture(const std::string& file, eng::Node* root) const {
    return find([&](eng::Node& n) { return pictureOf(n) == file; }, root);
}

std::vector<eng::Node*> TestHost::findAllByPicture(const std::string& file, eng::Node* root) const {
    std::vector<eng::Node*> out;
    if (!root) root = scene();
    if (!root) return out;
    walk(root, [&](eng::Node& n) {
        if (pictureOf(n) == file) out.push_back(&n);
        return true;
    });
    return out;
}

eng::Node* TestHost::findByTag(int tag, eng::Node* root) const {
    // A given root is left out, so a node can be searched for a descendant sharing its tag. With
    // no root given, the scene itself can match.
    return find([&](eng::Node& n) { return n.tag() == tag && &n != root; }, root);
}

// One hidden or zero-scaled ancestor is enough to make this false; opacity and position are not
// considered.
bool TestHost::drawn(const eng::Node& n) const {
    for (const eng::Node* p = &n; p; p = p->parent())
        if (!p->isVisible() || p->scaleX() == 0 || p->scaleY() == 0) return false;
    return true;
}

eng::Rect TestHost::worldBox(const eng::Node& n) const {
    const eng::Size s = n.contentSize();
    return n.nodeToWorldTransform().applyRect({0, 0, s.width, s.height});
}

eng::Vec2 TestHost::centreOf(const eng::Node& n) {
    const eng::Size s = n.contentSize();
    return n.convertToWorldSpace({s.width / 2, s.height / 2});
}

}  // namespace testkit
