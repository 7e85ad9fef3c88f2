// A hand tool of an activity scene, as the frame takes it, moves it with the finger and sends it home.
#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/particles.h"
#include "engine/sprite.h"

// Action tags the frame uses on hand tools, so that one of their actions can be stopped alone.
constexpr int kTagPlacing = 7001;  // a hand tool's placing move (a patch or pad flying to the face)
constexpr int kTagRestore = 7002;  // a pending picture restore (the tweezer's pluck frame)

// A tool: its resting picture in the tray and the hand picture that follows the finger.
struct Tool {
    eng::Sprite* tray = nullptr;  // may be null for finger or spot steps
    eng::Sprite* hand = nullptr;
    eng::Vec2 home;         // the tray slot the hand flies back to
    eng::Vec2 handOffset;   // hand at finger + handOffset
    eng::Vec2 probeOffset;  // probe at finger + probeOffset
    float probeScale = 1;
    bool closesEyes = false;                   // a tool used near the eyes closes them while in hand
    bool hidesTray = true;                     // taking it hides the tray picture
    eng::ParticleEffect* particles = nullptr;  // restarted at pick-up, stopped at the end
    std::string loopSound;                     // played looping from pick-up ("" for none)
    std::function<void()> placingEnd;          // end of a running placing move, done at once on a retake
};
