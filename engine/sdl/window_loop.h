// The desktop frame loop: mouse as the single touch, Escape and Backspace as the back key,
// minimise and restore as background and foreground, one frame of real time at a time.
#pragma once

#include "engine/application.h"
#include "engine/sdl/frame_log.h"
#include "engine/sdl/sdl_window.h"
#include "engine/stage.h"

namespace eng {

struct WindowLoopOptions {
    double fps = 60;  // frames are paced to it
    // When the pictures that scenes name get their pixels and textures.
    enum class Pictures {
        OnFirstDraw,  // by the first frame that draws each one
        AllAtOnce,    // all of them right after the frame that named them, before it is drawn
        FixedSlice,   // `slice` seconds a frame, before it is drawn
        IdleTime,     // in the time left of each frame after it is presented (at least `slice`)
    } pictures = Pictures::IdleTime;
    double slice = 0.003;
    FrameLog* log = nullptr;  // a line for every presented frame
};

// Runs until the game ends or the window is closed.
void runWindowLoop(Stage& stage, Application& app, SdlWindowPlatform& platform,
                   const WindowLoopOptions& options = {});

}  // namespace eng
