// salon_demo: the engine demo scene in a window, or its screenshot with no display.
//   salon_demo                      opens a window
//   salon_demo --shot out.png       writes a PNG of the scene after --seconds (default 0.5) and exits
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/demo_scene.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/window_loop.h"
#include "engine/stage.h"

namespace {

// Both modes lay the scene out at this size. demo_scene.cpp places its sprites in these
// coordinates and makes its backdrop exactly 768 x 1024, so the two have to change together.
constexpr eng::Size kDesign{768, 1024};

class DemoApp : public eng::Application {
  public:
    bool onStartUp() override { return true; }
};

void usage() {
    std::printf(
        "usage: salon_demo [--shot FILE] [--seconds S] [--screen WxH]\n"
        "  with no --shot, shows the engine demo scene in a window\n");
}

// The assets go in first because building the scene already asks for pictures and effects by file
// name. The closing frame(0) advances no time, yet gives even a --seconds 0 shot one frame.
void startDemo(eng::Stage& stage) {
    demo::installDemoAssets(stage);
    stage.setDesignResolution(kDesign);
    stage.runWithScene(demo::createDemoScene());
    stage.frame(0);
}

int shoot(const std::string& file, double seconds, eng::Size screen) {
    eng::HeadlessPlatform platform;
    platform.screen = screen;
    eng::RecordingAudio audio;
    eng::Stage stage(platform, audio);
    startDemo(stage);
    // The 1e-9 absorbs rounding in the summed t: 0.5 s gives 30 frames, not a 31st when the sum
    // lands a hair under 0.5.
    for (double t = 0; t + 1e-9 < seconds; t += 1.0 / 60) stage.frame(1.0 / 60);
    return eng::writeScreenshot(stage, file, int(screen.width), int(screen.height)) ? 0 : 1;
}

int showWindow(eng::Size screen) {
    if (!eng::SdlWindowPlatform::startVideo()) {
        std::fprintf(stderr, "salon_demo: no display (%s); try salon_demo --shot out.png\n",
                     eng::SdlWindowPlatform::error().c_str());
        return 1;
    }
    // Width 0 means no --screen was given. The fitting size is asked for after startVideo() has
    // succeeded.
    if (screen.width <= 0) screen = eng::SdlWindowPlatform::fittingWindowSize();
    eng::SdlWindowPlatform platform(screen);
    eng::SdlAudio audio;
    eng::Stage stage(platform, audio);
    DemoApp app;
    stage.createRenderView("salon demo");
    if (!platform.isOpen()) return 1;
    startDemo(stage);
    eng::runWindowLoop(stage, app, platform);
    return 0;
}

bool parseScreen(const char* text, eng::Size& out) {
    int w = 0, h = 0;
    char x = 0;
    // The %c takes the separator: "1080x1920" passes, while "1080*1920", "1080x" and "0x600" do
    // not. out is written on success alone.
    if (std::sscanf(text, "%d%c%d", &w, &x, &h) != 3 || x != 'x' || w <= 0 || h <= 0 || w > 8192 || h > 8192)
        return false;
    out = {float(w), float(h)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shot;
    double seconds = 0.5;
    eng::Size screen{0, 0};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--shot" && hasValue) {
            shot = argv[++i];
        } else if (a == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (a == "--screen" && hasValue && parseScreen(argv[i + 1], screen)) {
            ++i;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "salon_demo: unknown or incomplete option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    if (!shot.empty()) return shoot(shot, seconds, screen.width > 0 ? screen : eng::Size{1080, 1920});
    return showWindow(screen);
}
