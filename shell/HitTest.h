// The shell's hit test: the touch in the space of the picture's parent, inside its bounding box.
#pragma once

#include "engine/input.h"
#include "engine/node.h"

inline bool IsHit(const eng::Node* node, const eng::Touch& touch) {
    if (!node || !node->parent()) return false;
    return node->boundingBox().contains(node->parent()->convertTouchToNodeSpace(touch));
}
