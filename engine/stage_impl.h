// Engine-internal state of the stage: the run-ordered action and schedule lists, the scene stack and
// its fade, the held touch and the exact-time bookkeeping of a frame. Not for game code.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/stage.h"

namespace eng {

// One action (or schedule) running on a node. The stage's lists and the node share it, so stopping
// from inside a callback only marks it dead; the lists drop dead slots after the frame's pass.
struct ActionSlot {
    ActionPtr action;
    Node* target = nullptr;
    bool alive = true;
    bool registered = false;  // in the stage's list (nodes made before a stage register on entry)
    bool schedule = false;
    std::string key;  // a schedule's key
    // The stage time its action has run up to: its start, the end of the last frame, the moment its
    // scene was covered (shifted by the time spent covered once it runs again).
    double at = 0;
};

struct Stage::Impl {
    Impl(Stage& s, Platform& p, Audio& a) : stage(s), platform(p), audio(a) {}

    Stage& stage;
    Platform& platform;
    Audio& audio;
    Random random;
    TextureCache textures;

    // ---- time ----
    double time = 0;        // the start of the coming frame (the end of the last one)
    double now = 0;         // the current event time
    double frameStart = 0;  // the start of the frame being advanced
    double frameEnd = 0;    // the end of the frame being advanced
    double advanceEnd = 0;  // the time the slot being advanced is taken to (its callbacks count back from it)
    bool inPass = false;
    int firing = 0;  // callbacks running
    std::uint64_t frames = 0;
    bool loopRunning = true;
    bool zeroNextDt = false;
    bool endRequested = false;
    bool ended = false;  // the frame that saw the end request is over

    std::vector<std::shared_ptr<ActionSlot>> actions, schedules;

    // ---- scenes ----
    enum class RequestKind { Replace, ReplaceAll, Push, Pop };
    struct Request {
        RequestKind kind;
        ScenePtr scene;
        float fade = 0;
        bool fromCallback = false;  // applied as the callback returns, at its due time
    };
    std::optional<Request> pending;
    std::vector<ScenePtr> stack;
    struct Fade {
        bool active = false;
        double duration = 0, startAt = 0;
        ScenePtr outgoing;
        std::vector<ScenePtr> covered;  // released with the outgoing scene (replace-all)
    } fade;
    std::vector<std::unique_ptr<Node>> graveyard;  // destroyed at the end of the frame
    struct Cover {
        const Scene* scene;
        double at;  // when it was covered
    };
    std::vector<Cover> covers;
    std::vector<Cover> entries;  // scenes that started (or ran again) inside this frame, and when

    // ---- input ----
    bool held = false;
    Touch touch;
    struct Claim {
        Node* node;
        std::size_t index;
    };
    std::vector<Claim> claims;

    // ---- view ----
    bool hasView = false;
    std::string viewName;
    bool hasDesign = false;
    Size design;
    int purges = 0;

    // Registers a slot in its list, remembering how much of the frame is left when it starts.
    void enlist(const std::shared_ptr<ActionSlot>& slot);
    // Runs an event handler at the exact moment `dtLeft` before the end of the frame being advanced.
    void fire(double dtLeft, const std::function<void()>& fn);
    void eventDone(double at);
    // The end of a touch or key event: a scene change it asked for takes effect now, at its time.
    void inputDone();
    void bury(std::unique_ptr<Node> node);
    void forget(Node* node);  // a node is being destroyed

    // Frame phases.
    void advanceSlots(std::vector<std::shared_ptr<ActionSlot>>& list, std::size_t from, double dt);
    void runTimers(double dt);
    void stepSimulations(double dt);
    bool sceneStep(const Scene& scene, double dt, double& step) const;  // false: it does not step
    double slotUntil(ActionSlot& slot, bool& held);  // the time a slot runs to in this frame
    void advanceFade();
    double fadeEnd() const { return fade.startAt + fade.duration; }
    void applyRequest();
    void compact();

    // Scenes.
    void enterScene(Scene* s);
    void coverScene(Scene& s);
    const Cover* coverOf(const Scene* s) const;
    void releaseScene(ScenePtr s);
    void finishFade();
    Scene* top() const { return stack.empty() ? nullptr : stack.back().get(); }
    bool dispatchOpen() const;

    // Input.
    void endHeldTouch(bool asCancel);
    std::vector<Claim> touchTargets() const;
};

// Engine code that reaches a node's private lists.
struct StageAccess {
    static std::vector<std::shared_ptr<ActionSlot>>& actions(Node& n) { return n.actions_; }
    static const std::vector<std::unique_ptr<Node>>& kids(const Node& n) { return n.children_; }
    static void setPaused(Scene& s, bool p);
    static void dropFinished(Node& n, const ActionSlot* slot);  // a slot that ran to its end
};

// Helpers shared by the engine's files.
const Scene* sceneOf(const Node& n);                         // the scene at the root of its tree, if any
bool nodePaused(const Node& n);                              // in a covered scene, or not running at all
void collectDrawOrder(Node& root, std::vector<Node*>& out);  // back to front

}  // namespace eng
