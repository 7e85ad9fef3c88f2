// The game in a real window on a virtual X display: the window opens as "Fernwick", the loading screen
// runs its 5 s, then the main screen shows its title, play, sound and more-games pictures where the
// squeezed layer puts them. The screenshot stays in the build folder as main_screen.png.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/window/child_process.h"
#include "tools/x_capture.h"

namespace {

using Clock = std::chrono::steady_clock;
using wintest::ChildProcess;

const std::string kOut = WINDOW_TEST_OUT;
constexpr double kGiveUpSeconds = 30;
constexpr int kTolerance = 8;  // per channel, for a picture's flat fill

struct Picture {
    int width = 0, height = 0;
    xshot::Rgb color;
};

// NAME WIDTH HEIGHT SHAPE R G B, as the picture placeholders are made.
std::map<std::string, Picture> readManifest(const std::string& path) {
    std::map<std::string, Picture> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        std::string name, shape;
        Picture p;
        if (s >> name >> p.width >> p.height >> shape >> p.color.r >> p.color.g >> p.color.b) out[name] = p;
    }
    return out;
}

// The layer is squeezed to y scale 0.8 and stands at y 100; the 768 x 1024 design space is stretched
// over the window, each axis on its own, y pointing up.
struct Screen {
    xshot::WindowInfo window;
    int px(double layerX) const { return window.x + int(std::lround(layerX / 768 * window.width)); }
    int py(double layerY) const {
        double designY = 100 + 0.8 * layerY;
        return window.y + int(std::lround((1 - designY / 1024) * window.height));
    }
};

bool near(xshot::Rgb a, xshot::Rgb b, int tolerance = kTolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string text(xshot::Rgb c) {
    return std::string("(").append(std::to_string(c.r)) + ", " + std::to_string(c.g) + ", " +
           std::to_string(c.b) + ")";
}

xshot::Rgb blend(xshot::Rgb under, xshot::Rgb over, int opacity) {
    auto mix = [&](int u, int o) { return (u * (255 - opacity) + o * opacity + 127) / 255; };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

// Where a text placeholder's label is drawn: the pixels of its colour inside its box.
struct Label {
    int count = 0;
    double centreX = 0, centreY = 0;
};

Label findLabel(const xshot::Image& shot, const Screen& s, const Picture& p, double cx, double cy) {
    Label out;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    for (int y = s.py(cy + p.height / 2.0); y <= s.py(cy - p.height / 2.0); ++y) {
        for (int x = s.px(cx - p.width / 2.0); x <= s.px(cx + p.width / 2.0); ++x) {
            if (!near(shot.at(x, y), p.color, 12)) continue;
            ++out.count;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
            maxY = std::max(maxY, y);
        }
    }
    if (out.count) out.centreX = (minX + maxX) / 2.0, out.centreY = (minY + maxY) / 2.0;
    return out;
}

std::string windowNames(const xshot::Display& x) {
    std::string names;
    for (const xshot::WindowInfo& w : x.windows()) names += (names.empty() ? "\"" : ", \"") + w.name + "\"";
    return names.empty() ? "none" : names;
}

// What the poll sees of the game through the window.
struct Scenes {
    std::optional<xshot::WindowInfo> window;
    std::optional<double> loadingSeen, mainSeen;  // seconds after salon started
};

class MainScreenWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!wintest::onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        pictures_ = readManifest(SALON_MANIFEST);
        for (const char* name : {"MS_bg.png", "BlackBg.png", "Loading_Bg.png", "MS_Title.png", "MS_play.png",
                                 "MS_SoundOn.png", "MS_MoreGame.png"})
            ASSERT_TRUE(pictures_.count(name)) << name << " is not in " << SALON_MANIFEST;
        ASSERT_NO_FATAL_FAILURE(startDisplay());
    }

    void TearDown() override {
        salon_.stop(3);
        xvfb_.stop(3);
    }

    // Xvfb picks a free display number itself and writes it to the pipe once it takes connections.
    void startDisplay() {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        bool started = xvfb_.start(
            {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "540x960x24", "-nolisten", "tcp"},
            {}, kOut + "/xvfb.log", fds[1]);
        close(fds[1]);
        std::string number;
        auto end = Clock::now() + std::chrono::seconds(10);
        char c = 0;
        while (started && Clock::now() < end && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display number:\n"
                                     << wintest::readFile(kOut + "/xvfb.log");
        display_ = ":" + number;
    }

    void startSalon() {
        ASSERT_TRUE(salon_.start(
            {SALON_BIN},
            {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
             // Under the sanitizers: SDL's D-Bus connection keeps a buffer to the
             // end of the process inside libdbus, which the suppressions name;
             // every leak of our own still fails the run.
             "LSAN_OPTIONS=" + sanitizerOptions("LSAN_OPTIONS") + "suppressions=" WINDOW_LSAN_SUPPRESSIONS},
            kOut + "/salon.log"));
    }

    // The caller's sanitizer options, ready for one more.
    static std::string sanitizerOptions(const char* variable) {
        const char* given = std::getenv(variable);
        return given && *given ? std::string(given) + ":" : "";
    }

    std::string salonLog() const { return wintest::readFile(kOut + "/salon.log"); }

    xshot::Rgb color(const char* name) const { return pictures_.at(name).color; }
    xshot::Rgb dimmedBackground() const { return blend(color("MS_bg.png"), color("BlackBg.png"), 100); }

    // A spot free of pictures on both screens: the loading screen's plain background there, the main
    // screen's dimmed one.
    static constexpr double kBareX = 600, kBareY = 980;

    bool titleShown(const xshot::Image& shot, const Screen& s) const {
        return findLabel(shot, s, pictures_.at("MS_Title.png"), 225, 830).count > 50;
    }

    // Polls the window until the main screen has come up after the loading screen.
    Scenes watch(const xshot::Display& x, Clock::time_point started) {
        Scenes seen;
        for (;;) {
            double t = std::chrono::duration<double>(Clock::now() - started).count();
            if (t > kGiveUpSeconds || !salon_.running()) return seen;
            if (auto w = x.findWindow("Fernwick")) {
                seen.window = w;
                Screen s{*w};
                xshot::Image shot = x.grabRoot();
                xshot::Rgb bare = shot.at(s.px(kBareX), s.py(kBareY));
                if (!seen.loadingSeen && near(bare, color("Loading_Bg.png"), 3)) seen.loadingSeen = t;
                if (seen.loadingSeen && near(bare, dimmedBackground(), 3) && titleShown(shot, s)) {
                    seen.mainSeen = t;
                    return seen;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    // The final picture through the grabber program, as a person would look at it.
    xshot::Image grabWithTool() {
        ChildProcess tool;
        const std::string png = kOut + "/main_screen.png";
        std::remove(png.c_str());
        EXPECT_TRUE(tool.start({XSHOT_BIN, "--window", "Fernwick", png}, {"DISPLAY=" + display_},
                               kOut + "/xshot.log"));
        EXPECT_TRUE(tool.waitExit(10)) << "xshot does not end";
        EXPECT_EQ(wintest::describeStatus(tool.stop(1)), "exit 0") << wintest::readFile(kOut + "/xshot.log");
        return xshot::readPng(png);
    }

    std::map<std::string, Picture> pictures_;
    std::string display_;
    ChildProcess xvfb_, salon_;
};

TEST_F(MainScreenWindow, LoadingScreenThenMainScreenWithItsButtons) {
    const auto started = Clock::now();
    ASSERT_NO_FATAL_FAILURE(startSalon());
    xshot::Display x(display_);
    ASSERT_TRUE(x.ok()) << "cannot open display " << display_;

    Scenes seen = watch(x, started);
    ASSERT_TRUE(seen.window) << "no window called \"Fernwick\" within " << kGiveUpSeconds
                             << " s; windows shown: " << windowNames(x) << " (salon "
                             << wintest::describeStatus(salon_.status()) << "):\n"
                             << salonLog();
    ASSERT_TRUE(seen.loadingSeen) << "the loading screen never showed:\n" << salonLog();
    ASSERT_TRUE(seen.mainSeen) << "no main screen within " << kGiveUpSeconds << " s (salon "
                               << wintest::describeStatus(salon_.status()) << "):\n"
                               << salonLog();
    // Game time never runs ahead of real time, so the loading screen's 5 s take at least that long
    // (less the poll's own delay in noticing it).
    EXPECT_GT(*seen.mainSeen - *seen.loadingSeen, 4.0);

    // The play button grows in after 1.2 s and the side buttons have slid in by 1.2 s: 2.5 s on,
    // everything stands (the fade-in of the main screen took 0.5 s of that).
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    ASSERT_TRUE(salon_.running()) << "salon ended: " << wintest::describeStatus(salon_.status()) << "\n"
                                  << salonLog();
    xshot::Image shot = grabWithTool();
    ASSERT_FALSE(shot.empty()) << "no screenshot at " << kOut << "/main_screen.png";
    auto window = x.findWindow("Fernwick");
    ASSERT_TRUE(window);
    Screen s{*window};

    struct Spot {
        const char* what;
        double x, y;  // in the layer
        xshot::Rgb want;
    };
    std::vector<Spot> spots;
    // Above and below each button's centred name label, inside its fill even while it pulses or sways.
    auto button = [&](const char* name, double x, double y) {
        double off = 0.32 * pictures_.at(name).height;
        spots.push_back({name, x, y + off, color(name)});
        spots.push_back({name, x, y - off, color(name)});
    };
    button("MS_play.png", 165, 350);
    button("MS_SoundOn.png", 245, 500);
    button("MS_MoreGame.png", 85, 500);
    spots.push_back({"background between more-games and sound", 165, 500, dimmedBackground()});
    spots.push_back({"background left of the play button", 40, 350, dimmedBackground()});
    spots.push_back({"background right of the play button", 290, 350, dimmedBackground()});
    spots.push_back({"background above the buttons' row", 165, 600, dimmedBackground()});
    for (const Spot& spot : spots) {
        xshot::Rgb got = shot.at(s.px(spot.x), s.py(spot.y));
        EXPECT_TRUE(near(got, spot.want))
            << spot.what << " at layer (" << std::lround(spot.x) << ", " << std::lround(spot.y)
            << "), pixel (" << s.px(spot.x) << ", " << s.py(spot.y) << "): " << text(got) << " instead of "
            << text(spot.want);
    }

    // The title is a label alone: its letters stand centred on the title's place.
    Label title = findLabel(shot, s, pictures_.at("MS_Title.png"), 225, 830);
    EXPECT_GT(title.count, 200) << "too few title-coloured pixels in the title's box";
    EXPECT_NEAR(title.centreX, s.px(225), 12);
    EXPECT_NEAR(title.centreY, s.py(830), 12);

    // A clean end on the desktop's close request (SDL turns SIGTERM into a quit).
    EXPECT_EQ(wintest::describeStatus(salon_.stop(10)), "exit 0") << salonLog();
}

}  // namespace
