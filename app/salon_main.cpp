// salon: the game in a window, or headless from a touch script (see --help).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay_host.h"
#include "app/levels.h"
#include "app/replay_host.h"
#include "app/replay_script.h"
#include "app/salon_options.h"
#include "engine/resource_path.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/window_loop.h"
#include "engine/stage.h"
#include "shell/AppShell.h"
#include "shell/GameState.h"

namespace {

constexpr int kExitNoResources = 3;

// The window loop's measuring aids, from the environment: SALON_FRAME_LOG=FILE records every presented
// frame; SALON_PICTURES_AHEAD says when pictures are made: "idle" (the default: in each frame's time
// left), "off" (by the first frame that draws them), "all" (all at once after the frame that named
// them) or a number of milliseconds a frame (before it is drawn).
eng::WindowLoopOptions windowLoopOptions(std::unique_ptr<eng::FrameLog>& log) {
    using Pictures = eng::WindowLoopOptions::Pictures;
    eng::WindowLoopOptions options;
    if (const char* path = std::getenv("SALON_FRAME_LOG"); path && *path) {
        log = std::make_unique<eng::FrameLog>(path);
        if (log->ok()) options.log = log.get();
    }
    const char* ahead = std::getenv("SALON_PICTURES_AHEAD");
    if (!ahead || !*ahead) return options;
    const std::string how = ahead;
    char* end = nullptr;
    const double ms = std::strtod(ahead, &end);
    if (how == "idle") {
        options.pictures = Pictures::IdleTime;
    } else if (how == "off") {
        options.pictures = Pictures::OnFirstDraw;
    } else if (how == "all") {
        options.pictures = Pictures::AllAtOnce;
    } else if (end && *end == '\0' && ms > 0) {
        options.pictures = Pictures::FixedSlice;
        options.slice = ms / 1000;
    } else {
        std::fprintf(stderr, "salon: SALON_PICTURES_AHEAD takes idle, off, all or milliseconds, not %s\n",
                     ahead);
    }
    return options;
}

int playInWindow(const salon::Options& o) {
    // An empty SDL_VIDEODRIVER asks for no driver by name: SDL picks one as if it were unset, and so
    // must the check for a display.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && !*driver) unsetenv("SDL_VIDEODRIVER");
    if (!eng::SdlWindowPlatform::startVideo()) {
        std::fprintf(stderr, "salon: no display (%s); without one, run salon --headless --replay FILE\n",
                     eng::SdlWindowPlatform::error().c_str());
        return 1;
    }
    eng::Size screen = o.screenGiven ? o.run.screen : eng::SdlWindowPlatform::fittingWindowSize();
    eng::SdlWindowPlatform platform(screen);
    eng::SdlAudio audio;
    eng::Stage stage(platform, audio);
    stage.random().seed(o.run.seed != 1 ? o.run.seed : std::uint32_t(std::time(nullptr)));
    RegisterAllLevelScenes();
    AppShell app;  // destroyed before the stage: it ends the audio engine
    if (o.run.startCharacter) CHARNO = *o.run.startCharacter;
    if (o.run.startLevel) app.SetFirstLevel(*o.run.startLevel);
    app.onContextAttributes();
    app.onStartUp();
    if (!platform.isOpen()) return 1;
    std::unique_ptr<eng::FrameLog> log;
    eng::runWindowLoop(stage, app, platform, windowLoopOptions(log));
    return 0;
}

int replayScript(const salon::Options& o) {
    replay::Script script = replay::loadScript(o.script);
    replay::ReplayHost host(o.run);
    return host.run(script, o.script);
}

}  // namespace

int main(int argc, char** argv) {
    salon::Options o = salon::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!o.error.empty()) {
        std::fprintf(stderr, "salon: %s\n%s", o.error.c_str(), salon::usage());
        return replay::kExitMalformed;
    }
    // A trace on a closed pipe is a failed write the run reports, not a silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
    if (o.mode == salon::Options::Mode::Help) {
        std::fputs(salon::usage(), stdout);
        return 0;
    }
    if (!o.resources.empty()) eng::setResourceRoot(o.resources);
    if (!eng::resourceRootFound()) {
        std::fprintf(stderr,
                     "salon: game resources not found (no pictures.manifest in %s); set SALON_RESOURCES or "
                     "pass --resources DIR\n",
                     eng::resourceRoot().c_str());
        return kExitNoResources;
    }
    switch (o.mode) {
        case salon::Options::Mode::Replay:
            return replayScript(o);
        case salon::Options::Mode::Autoplay:
            return autoplay::runAutoplay(o.autoplay, o.run);
        case salon::Options::Mode::Help:  // answered above
        case salon::Options::Mode::Window:
            break;
    }
    return playInWindow(o);
}
