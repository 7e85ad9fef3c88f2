// What a host tells the stage about the device: the screen in pixels, the platform code and the
// render view. The headless platform is plain configuration; the SDL back end opens a window.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace eng {

class Platform {
  public:
    virtual ~Platform() = default;
    virtual Size screenSize() const = 0;  // pixels
    virtual int platformCode() const = 0;
    // Called when the game makes its render view (the window, on desktop).
    virtual void openRenderView(const std::string& name) {}
};

class HeadlessPlatform : public Platform {
  public:
    Size screen{1080, 1920};
    int code = 3;  // the Android code, which the game's layout expects
    std::string renderViewName;
    Size screenSize() const override { return screen; }
    int platformCode() const override { return code; }
    void openRenderView(const std::string& name) override { renderViewName = name; }
};

}  // namespace eng
