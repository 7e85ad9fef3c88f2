// The states a step of an activity scene goes through, as the frame and its scenes keep them.
#pragma once

constexpr int kStepLocked = 1000;  // not come up yet
constexpr int kStepArmed = 0;      // hint showing; tool may be taken, spot tapped, finger rubbed
constexpr int kStepInHand = 1;     // the player holds the step's tool
constexpr int kStepDone = 2;       // finished, or its fixed animation runs
constexpr int kStepReleased = 10;  // finger lifted early; the tool is on its way home
