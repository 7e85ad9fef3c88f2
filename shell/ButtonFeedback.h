// The feedback of tapped buttons.
#pragma once

#include "engine/action.h"

// Scale to 0.7 in 0.2 s, back to 1 in 0.3 s with an elastic ease-out (period 0.3).
eng::ActionPtr PressBounce();
// Scale to 0.9 in 0.1 s, back to 1 in 0.15 s.
eng::ActionPtr ShortPress();
// The opacity lock: the button acts only at opacity 255.
constexpr int kUnlockedOpacity = 255;
