// The desktop frame loop: mouse as the single touch, Escape and Backspace as the back key,
// minimise and restore as background and foreground, one frame of real time at a time.
#pragma once

#include "engine/application.h"
#include "engine/sdl/sdl_window.h"
#include "engine/stage.h"

namespace eng {

// Runs until the game ends or the window is closed; frames are paced to `fps`.
void runWindowLoop(Stage& stage, Application& app, SdlWindowPlatform& platform, double fps = 60);

}  // namespace eng
