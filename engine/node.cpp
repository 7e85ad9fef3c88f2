/*
 * Keeps the node tree and the work attached to it. A parent owns its children in a vector sorted
 * for drawing, and visit, touch order and tag look-ups rely on that order. Actions and schedules
 * both live in ActionSlots shared between the node and the stage: the node lists a slot, starts
 * it, then enlists it, and stopping one marks the slot dead as well as unlisting it. Removal
 * unlinks a child at once but hands it to the stage for later destruction. Much of the code also
 * works without a stage, and onEnter enlists what was left unregistered.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/stage_impl.h"

namespace eng {

// Wraps a timer's slot, so a schedule runs through the same machinery as an action.
struct Node::Schedule {
    std::shared_ptr<ActionSlot> slot;
};

ActionPtr makeTimer(std::function<void(float)> fn, float interval, bool repeat);

namespace {

// Arrival breaks ties between equal z, so siblings have a strict order and the sorted inserts are
// stable.
bool drawsBefore(const std::unique_ptr<Node>& a, const std::unique_ptr<Node>& b) {
    if (a->zOrder() != b->zOrder()) return a->zOrder() < b->zOrder();
    return a->arrival() < b->arrival();
}

// The slot may still be held outside the node, so dropping it from the node's list is not enough:
// the flag tells other holders it is over.
void kill(const std::shared_ptr<ActionSlot>& slot) {
    slot->alive = false;
    if (slot->action) slot->action->cancel();
}

}  // namespace

Node::Node() = default;

// Slots can outlive the node and carry a raw target pointer, so they are killed before the node
// goes. Children are destroyed after this body, with the members.
Node::~Node() {
    for (auto& s : actions_) kill(s);
    for (auto& s : schedules_) kill(s->slot);
    if (Stage::exists()) Stage::get().impl().forget(this);
}

std::unique_ptr<Node> Node::create() {
    return std::make_unique<Node>();
}

// ---- tree ---------------------------------------------------------------------------------------

void Node::adopt(std::unique_ptr<Node> child, int z, int tag) {
    if (!child) return;
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    // kNoTag means no tag was given, so a tag set on the child beforehand survives.
    if (tag != kNoTag) raw->tag_ = tag;
    raw->arrival_ = nextArrival_++;
    // The new child has the highest arrival, so it lands behind its equals: z 0 added to 0, 0, 1
    // goes in at index 2.
    auto at = std::upper_bound(children_.begin(), children_.end(), child, drawsBefore);
    children_.insert(at, std::move(child));
    // Entered last, once parent and position are set, so an onEnter override can already reach its
    // scene and siblings.
    if (running_) raw->onEnter();
}

std::unique_ptr<Node> Node::detach(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Ownership is taken out before the erase, which would otherwise destroy the child.
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Node::removeChild(Node* child, bool cleanupToo) {
    std::unique_ptr<Node> gone = detach(child);
    if (!gone) return;
    // The child is already detached here, so scene() called from its onExit no longer finds the
    // old scene.
    if (gone->running_) gone->onExit();
    if (cleanupToo) gone->cleanup();
    // Without a stage the child is destroyed on return, and the pointer the caller passed in
    // dangles.
    if (Stage::exists()) Stage::get().impl().bury(std::move(gone));  // destroyed once the frame is over
}

void Node::removeChildByTag(int tag, bool cleanupToo) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanupToo);
}

void Node::removeAllChildren(bool cleanupToo) {
    while (!children_.empty()) removeChild(children_.back().get(), cleanupToo);
}

void Node::removeFromParent(bool cleanupToo) {
    if (parent_) parent_->removeChild(this, cleanupToo);
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

std::size_t Node::childCount() const {
    return children_.size();
}

void Node::reorderChild(Node* child, int z) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    // A node that is not a direct child is ignored, and no arrival number is used up.
    if (it == children_.end()) return;
    std::unique_ptr<Node> moved = std::move(*it);
    children_.erase(it);
    moved->z_ = z;
    moved->arrival_ = nextArrival_++;  // the last of its z
    auto at = std::upper_bound(children_.begin(), children_.end(), moved, drawsBefore);
    children_.insert(at, std::move(moved));
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null when the topmost ancestor is not a Scene, as in a tree not yet added to one.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setOpacity(int value) {
    opacity_ = std::clamp(value, 0, 255);
}

// ---- geometry -----------------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    const Affine rs = Affine::rotateClockwise(rotation_.z) * Affine::scale(scaleX_, scaleY_);
    const Vec2 a{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Affine m = rs;
    // Shifts the origin so that the anchor lands on position. A 100 x 50 node with anchor 0.5,
    // scale 2 and position (200, 100) gets tx = 200 - 100 = 100 and ty = 100 - 50 = 50.
    m.tx = position_.x - (rs.a * a.x + rs.c * a.y);
    m.ty = position_.y - (rs.b * a.x + rs.d * a.y);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToSpaceOf(const Node& other, Vec2 local) const {
    return other.convertToNodeSpace(convertToWorldSpace(local));
}

// ---- actions ------------------------------------------------------------------------------------

Action* Node::runAction(ActionPtr action) {
    if (!action) return nullptr;
    auto slot = std::make_shared<ActionSlot>();
    slot->action = action;
    slot->target = this;
    // Listed before start, so a callback made during start can already find or stop the action.
    actions_.push_back(slot);
    action->start(this);
    if (Stage::exists()) Stage::get().impl().enlist(slot);
    return action.get();
}

void Node::stopAllActions() {
    // The list is emptied before any cancel runs, so code called from a cancel sees no actions and
    // cannot disturb this loop.
    auto all = std::move(actions_);
    actions_.clear();
    for (auto& s : all) kill(s);
}

void Node::stopAction(Action* action) {
    auto it =
        std::find_if(actions_.begin(), actions_.end(), [&](auto& s) { return s->action.get() == action; });
    if (it == actions_.end()) return;
    // This copy keeps the slot alive through the erase, so kill still has something to work on.
    auto slot = *it;
    actions_.erase(it);
    kill(slot);
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
    for (auto& s : actions_)
        if (s->action->tag() == tag) return s->action.get();
    return nullptr;
}

std::size_t Node::runningActionCount() const {
    return actions_.size();
}

// ---- schedules ----------------------------------------------------------------------------------

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    addSchedule(std::move(fn), delay, false, key);
}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    addSchedule(std::move(fn), interval, true, key);
}

void Node::addSchedule(std::function<void(float)> fn, float seconds, bool repeat, const std::string& key) {
    // A key names one schedule per node: scheduling it again cancels the old timer and starts
    // counting from zero.
    unschedule(key);
    auto slot = std::make_shared<ActionSlot>();
    slot->action = makeTimer(std::move(fn), seconds, repeat);
    slot->target = this;
    slot->schedule = true;
    slot->key = key;
    slot->action->start(this);
    schedules_.push_back(std::make_unique<Schedule>(Schedule{slot}));
    if (Stage::exists()) Stage::get().impl().enlist(slot);
}

void Node::unschedule(const std::string& key) {
    auto it =
        std::find_if(schedules_.begin(), schedules_.end(), [&](auto& s) { return s->slot->key == key; });
    if (it == schedules_.end()) return;
    auto slot = (*it)->slot;
    schedules_.erase(it);
    kill(slot);
}

// ---- input --------------------------------------------------------------------------------------

void Node::addTouchListener(TouchListener listener) {
    touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(KeyListener listener) {
    keyListeners_.push_back(std::move(listener));
}

void Node::removeAllListeners() {
    touchListeners_.clear();
    keyListeners_.clear();
    // Also has the stage forget this node, as claims refer to listeners by index into the vectors
    // just cleared.
    if (Stage::exists()) Stage::get().impl().forget(this);
}

// ---- lifecycle and drawing ----------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child's onEnter finds its parent running.
    running_ = true;
    if (Stage::exists()) {
        auto& impl = Stage::get().impl();
        for (auto& s : actions_)
            if (!s->registered) impl.enlist(s);
        for (auto& s : schedules_)
            if (!s->slot->registered) impl.enlist(s->slot);
    }
    for (auto& c : children_) c->onEnter();
}

// Leaving the stage does not stop actions or schedules; cleanup does that.
void Node::onExit() {
    running_ = false;
    for (auto& c : children_) c->onExit();
}

void Node::draw(Renderer&, const Affine&) {}

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!visible_) return;
    const Affine world = parentWorld * nodeToParentTransform();
    std::size_t i = 0;
    // Children are sorted by z, so this stops at the first z of 0 or more and the second loop
    // continues from there: with -2, -1, 0, 3, two are drawn behind the node and two in front.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

void Node::cleanup() {
    stopAllActions();
    // Same order as in stopAllActions: empty the list, then kill, so a cancel may safely call
    // unschedule.
    auto all = std::move(schedules_);
    schedules_.clear();
    for (auto& s : all) kill(s->slot);
    for (auto& c : children_) c->cleanup();
}

// Unlists a slot without cancelling it. Both lists are searched by identity, since the slot may
// belong to an action or a schedule.
void StageAccess::dropFinished(Node& n, const ActionSlot* slot) {
    auto& list = n.actions_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& s) { return s.get() == slot; }),
               list.end());
    auto& timers = n.schedules_;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](auto& s) { return s->slot.get() == slot; }),
                 timers.end());
}

}  // namespace eng
