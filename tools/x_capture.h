// Reading an X display: the root window's pixels, a top-level window found by its name, PNG output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xshot {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Pixels top row first, three bytes each.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    bool empty() const { return width <= 0 || height <= 0; }
    Rgb at(int x, int y) const;  // black outside the image
};

// A mapped window and where it stands on the root window, in pixels.
struct WindowInfo {
    unsigned long id = 0;
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

class Display {
  public:
    explicit Display(const std::string& name = "");  // empty: $DISPLAY
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return display_ != nullptr; }
    Image grabRoot() const;
    // The viewable windows that have a name (WM_NAME), topmost first.
    std::vector<WindowInfo> windows() const;
    // The topmost of them called `name`.
    std::optional<WindowInfo> findWindow(const std::string& name) const;

  private:
    void* display_ = nullptr;  // an Xlib Display, kept opaque so users need no X headers
};

bool writePng(const std::string& path, const Image& image);
Image readPng(const std::string& path);  // empty when the file is missing or not a picture

}  // namespace xshot
