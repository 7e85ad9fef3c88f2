// The scene-graph node: a tree owned from the top, drawn in (z, arrival) order, with the transform,
// actions, schedules and listeners every picture, layer and widget shares.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"

namespace eng {

class Action;
class Renderer;
class Scene;
struct ActionSlot;
using ActionPtr = std::shared_ptr<Action>;

constexpr int kNoTag = -1;

class Node {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create();

    // ---- tree ---------------------------------------------------------------------------------
    // The parent takes ownership. Without a z the child gets z 0; equal z draws in order of arrival.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int z = 0, int tag = kNoTag) {
        T* raw = child.get();
        adopt(std::unique_ptr<Node>(std::move(child)), z, tag);
        return raw;
    }
    // Detaches the child; with cleanup its and its descendants' actions and schedules stop. The node
    // itself is destroyed at the end of the frame, so removal inside an update or callback is safe.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);  // the first child with that tag
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // First direct child with the tag, in drawing order (z, then arrival); null when none.
    Node* getChildByTag(int tag) const;
    // Direct children in drawing order.
    std::vector<Node*> children() const;
    std::size_t childCount() const;
    Node* parent() const { return parent_; }
    // New z for a child; it becomes the last of that z.
    void reorderChild(Node* child, int z);
    int zOrder() const { return z_; }
    std::uint64_t arrival() const { return arrival_; }
    Scene* scene() const;  // the scene at the root of this node's tree, or null

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // ---- properties ---------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    float scale() const { return scaleX_; }  // the x scale; uniform scales keep both equal
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_.z; }  // degrees, clockwise, unbounded
    void setRotation(float degrees) { rotation_.z = degrees; }
    Vec3 rotation3D() const { return rotation_; }  // x and y tilt the picture when drawn only
    void setRotation3D(Vec3 r) { rotation_ = r; }
    int opacity() const { return opacity_; }
    void setOpacity(int value);  // saturates into 0..255; per node, not passed on to children
    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    Color3B color() const { return color_; }
    void setColor(Color3B c) { color_ = c; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool f) { flippedX_ = f; }  // mirrors the picture inside its own rectangle only
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }

    // ---- geometry -----------------------------------------------------------------------------
    // Picture rule: position + R*S*(p - anchor*size). Layers override it with the layer rule.
    virtual Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    // The own content rectangle mapped into the parent's space (children, flip and tilt not included).
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.location); }
    // A point of this node's space expressed in another node's space.
    Vec2 convertToSpaceOf(const Node& other, Vec2 local) const;

    // ---- actions ------------------------------------------------------------------------------
    // Starts the action on this node. Started from inside a callback, it starts at that callback's due
    // time. Returns the action so a caller may keep it (owned by the engine while it runs).
    Action* runAction(ActionPtr action);
    void stopAllActions();  // this node's own actions only
    void stopAction(Action* action);
    void stopActionByTag(int tag);  // the first running action with that tag
    Action* getActionByTag(int tag) const;
    std::size_t runningActionCount() const;

    // ---- schedules ----------------------------------------------------------------------------
    // A one-shot call after `delay` seconds, or a repeating one every `interval` seconds, keyed by name;
    // they pause with the node's scene and end with the node. The float passed is the elapsed time.
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    // A per-frame simulation step (particles, skeletons): called with dt while the node runs.
    virtual void step(double dt) {}
    bool wantsStep() const { return wantsStep_; }

    // ---- input --------------------------------------------------------------------------------
    void addTouchListener(TouchListener listener);
    void addKeyListener(KeyListener listener);
    const std::vector<TouchListener>& touchListeners() const { return touchListeners_; }
    const std::vector<KeyListener>& keyListeners() const { return keyListeners_; }
    void removeAllListeners();

    // ---- lifecycle and drawing ----------------------------------------------------------------
    // Running: in a scene that is on the stage. A node of a covered scene is running but paused.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Draws this node's own content with its world transform (children are drawn by the visit).
    virtual void draw(Renderer& renderer, const Affine& world);
    // Depth first: children with z < 0, own content, the rest; hidden nodes skip their subtree.
    virtual void visit(Renderer& renderer, const Affine& parentWorld);

    // Engine bookkeeping (not for game code). Virtual so a container may hand children to an inner node.
    virtual void adopt(std::unique_ptr<Node> child, int z, int tag);
    std::unique_ptr<Node> detach(Node* child);
    void cleanup();  // stops actions and schedules of this node and its subtree

  protected:
    void setWantsStep(bool on) { wantsStep_ = on; }

  private:
    void addSchedule(std::function<void(float)> fn, float seconds, bool repeat, const std::string& key);
    struct Schedule;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;  // kept sorted by (z, arrival)
    int z_ = 0;
    std::uint64_t arrival_ = 0;
    int tag_ = kNoTag;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    float scaleX_ = 1, scaleY_ = 1;
    Vec3 rotation_;
    int opacity_ = 255;
    bool visible_ = true;
    Color3B color_;
    bool flippedX_ = false;
    Size contentSize_;
    bool running_ = false;
    bool wantsStep_ = false;
    std::vector<TouchListener> touchListeners_;
    std::vector<KeyListener> keyListeners_;
    std::vector<std::unique_ptr<Schedule>> schedules_;
    std::vector<std::shared_ptr<ActionSlot>> actions_;  // this node's running actions, in run order
    std::uint64_t nextArrival_ = 0;                     // arrival numbers handed to children

    friend class Stage;
    friend struct StageAccess;
};

}  // namespace eng
