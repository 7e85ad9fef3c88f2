// Layers and scenes. A layer's content is the visible size and its position names its unscaled
// lower-left corner, while scale and rotation pivot on its anchor (the layer rule).
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace eng {

class Layer : public Node {
  public:
    Layer();
    // The engine's own layer set-up: content size = visible size, anchor (0.5, 0.5), position (0, 0).
    // Safe to construct and destroy without a stage (the toolkit object is built statically).
    virtual bool init();
    // Layer rule: position + A + R*S*(p - A), with A = anchor * size.
    Affine nodeToParentTransform() const override;
};

// The root of a tree on the scene stack; its own transform is the identity.
class Scene : public Node {
  public:
    static std::unique_ptr<Scene> create();
    Affine nodeToParentTransform() const override { return Affine::identity(); }
    // Paused: covered by a pushed scene (actions, schedules, simulations and listeners stand still).
    bool isPaused() const { return paused_; }

  private:
    bool paused_ = false;
    friend class Stage;
    friend struct StageAccess;
};

using ScenePtr = std::unique_ptr<Scene>;

}  // namespace eng
