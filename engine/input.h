// Touch and key input: one touch at a time, one-by-one listeners bound to nodes.
#pragma once

#include <functional>

#include "engine/geometry.h"

namespace eng {

class Node;

constexpr int kKeyBack = 6;

// One finger. Locations are in design space (768 x 1024 portrait, y up).
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// A one-by-one touch listener. Began must answer true to claim the touch; a claimed touch's moves and
// end go to this listener only, wherever the finger goes. With swallow set, a claimed touch is seen by
// no other listener. Listeners are served front to back by drawing order, and only while the node they
// are bound to is in the running scene and that scene is neither covered nor in a fade.
struct TouchListener {
    bool swallow = true;
    std::function<bool(Touch&)> onBegan;
    std::function<void(Touch&)> onMoved;
    std::function<void(Touch&)> onEnded;
    std::function<void(Touch&)> onCancelled;  // when empty, a cancel is delivered to onEnded
};

// Released keys only; the back key is kKeyBack.
struct KeyListener {
    std::function<void(int keyCode)> onReleased;
};

}  // namespace eng
