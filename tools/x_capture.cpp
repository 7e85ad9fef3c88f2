/*
 * Lists windows and reads pixels from an X display through Xlib, and moves images to and from PNG
 * files through stb. The window search walks the tree down from the root, and findWindow() takes
 * the first match of that walk. grabRoot() turns the server's pixels into packed RGB rows, the
 * layout writePng() and readPng() also use. Without an open display, the queries return empty
 * results before they reach Xlib.
 */
#include "tools/x_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Kept static so a program that also links the engine's own copy of the reader has no clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace xshot {

namespace {

::Display* x(void* d) {
    return static_cast<::Display*>(d);
}

// The 8 bits of a channel under its mask, whatever the visual's layout.
int channel(unsigned long pixel, unsigned long mask) {
    // A zero mask has no set bit, so the loop below would never end.
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    // Scales by the mask's own width: under 0xF800 (5 bits) a value of 31 gives 255, and 16 gives
    // 16 * 255 / 31 = 131.
    unsigned long bits = mask >> shift, value = (pixel & mask) >> shift;
    return int(value * 255 / bits);
}

std::string nameOf(::Display* d, Window w) {
    char* raw = nullptr;
    if (!XFetchName(d, w, &raw) || !raw) return {};
    std::string name = raw;
    XFree(raw);
    return name;
}

// Every viewable window with a name, topmost first.
void collect(::Display* d, Window root, Window w, std::vector<WindowInfo>& out) {
    XWindowAttributes a;
    // Only the listing depends on this test. Children are visited in any case, so a named window
    // inside a nameless frame is found too.
    if (w != root && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
        if (std::string name = nameOf(d, w); !name.empty()) {
            WindowInfo info{w, name, 0, 0, a.width, a.height};
            Window child;
            // The attributes' x and y are relative to the parent, so the window's own corner is
            // translated to root coordinates.
            XTranslateCoordinates(d, w, root, 0, 0, &info.x, &info.y, &child);
            out.push_back(info);
        }
    }
    Window rootBack, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, w, &rootBack, &parent, &children, &count)) return;
    // XQueryTree lists children bottom to top; counting down gives the topmost first.
    for (unsigned i = count; i-- > 0;) collect(d, root, children[i], out);
    if (children) XFree(children);
}

}  // namespace

Rgb Image::at(int px, int py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return {};
    // Widened before multiplying; at width 540, pixel (2, 1) starts at byte (540 + 2) * 3 = 1626.
    const std::uint8_t* p = &rgb[(std::size_t(py) * width + px) * 3];
    return {p[0], p[1], p[2]};
}

Display::Display(const std::string& name) : display_(XOpenDisplay(name.empty() ? nullptr : name.c_str())) {}

Display::~Display() {
    if (display_) XCloseDisplay(x(display_));
}

Image Display::grabRoot() const {
    Image out;
    if (!display_) return out;
    ::Display* d = x(display_);
    Window root = DefaultRootWindow(d);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, root, &a)) return out;
    XImage* img = XGetImage(d, root, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!img) return out;
    out.width = a.width;
    out.height = a.height;
    out.rgb.resize(std::size_t(out.width) * out.height * 3);
    std::uint8_t* p = out.rgb.data();
    for (int py = 0; py < out.height; ++py) {
        for (int px = 0; px < out.width; ++px) {
            unsigned long pixel = XGetPixel(img, px, py);
            *p++ = std::uint8_t(channel(pixel, img->red_mask));
            *p++ = std::uint8_t(channel(pixel, img->green_mask));
            *p++ = std::uint8_t(channel(pixel, img->blue_mask));
        }
    }
    // Frees the pixel data along with the XImage.
    XDestroyImage(img);
    return out;
}

std::vector<WindowInfo> Display::windows() const {
    std::vector<WindowInfo> out;
    if (!display_) return out;
    ::Display* d = x(display_);
    Window root = DefaultRootWindow(d);
    collect(d, root, root, out);
    return out;
}

std::optional<WindowInfo> Display::findWindow(const std::string& name) const {
    for (const WindowInfo& w : windows())
        if (w.name == name) return w;
    return std::nullopt;
}

bool writePng(const std::string& path, const Image& image) {
    if (image.empty()) return false;
    // Rows have no padding, so the stride is width * 3.
    return stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3) != 0;
}

Image readPng(const std::string& path) {
    Image out;
    int n = 0;
    // The final 3 makes stb convert grey or RGBA files to three channels, which the size below
    // relies on; n receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &n, 3);
    if (!data) return {};
    out.rgb.assign(data, data + std::size_t(out.width) * out.height * 3);
    stbi_image_free(data);
    return out;
}

}  // namespace xshot
