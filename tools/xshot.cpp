// xshot: writes the screen of an X display ($DISPLAY) as a PNG.
//   xshot OUT.png                 the whole root window
//   xshot --window NAME OUT.png   the same, and prints "X Y WIDTH HEIGHT" of the window called NAME
#include <cstdio>
#include <string>

#include "tools/x_capture.h"

int main(int argc, char** argv) {
    std::string windowName, out;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--window" && i + 1 < argc) {
            windowName = argv[++i];
        } else if (out.empty() && !arg.empty() && arg[0] != '-') {
            out = arg;
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fputs("usage: xshot [--window NAME] OUT.png\n", stderr);
        return 2;
    }
    xshot::Display display;
    if (!display.ok()) {
        std::fputs("xshot: cannot open the display ($DISPLAY)\n", stderr);
        return 1;
    }
    if (!windowName.empty()) {
        auto w = display.findWindow(windowName);
        if (!w) {
            std::fprintf(stderr, "xshot: no window called \"%s\"\n", windowName.c_str());
            return 1;
        }
        std::printf("%d %d %d %d\n", w->x, w->y, w->width, w->height);
    }
    if (!xshot::writePng(out, display.grabRoot())) {
        std::fprintf(stderr, "xshot: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
