// Placeholder pixels are fixed: every shape at sizes from one pixel to a full backdrop, opaque and
// translucent, hashes to the checksum it had when each pixel was tested on its own. A faster painter
// must paint the very same pixels. Labels are left out (their pixels follow the font file).
//
// A new shape gets its checksums from SALON_PRINT_PLACEHOLDER_SUMS=1 build/default/tests/e2e/e2e_tests
// --gtest_filter='PlaceholderPixels.*', once its look is settled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/sdl/picture_surface.h"

namespace {

// FNV-1a over the pixel values, row by row, with the size.
std::uint64_t pixelSum(SDL_Surface* s) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(std::uint64_t(s->w) << 32 | std::uint32_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                           y * s->pitch);
        for (int x = 0; x < s->w; ++x) mix(row[x]);
    }
    return h;
}

constexpr const char* kShapes[] = {"rect",   "round", "ellipse",     "frame",   "text",     "ring",
                                   "band",   "hair",  "longhair",    "beard",   "eyes",     "ring2",
                                   "pupils", "left",  "right",       "lidleft", "lidright", "lineleft",
                                   "face",   "dots",  "unknown-kind"};
constexpr int kSizes[][2] = {{1, 1},    {2, 3},     {5, 4},     {17, 9},    {40, 40},
                             {101, 64}, {160, 100}, {333, 517}, {768, 1286}};
constexpr eng::Color4B kColors[] = {{30, 60, 200, 255}, {240, 200, 120, 128}};

// Computed by the per-pixel painter; "shape WxH alpha" -> sum.
const std::map<std::string, std::uint64_t> kSums = {
#include "placeholder_pixel_sums.inc"
};

std::string key(const char* shape, int w, int h, int alpha) {
    return std::string(shape) + " " + std::to_string(w) + "x" + std::to_string(h) + " " +
           std::to_string(alpha);
}

TEST(PlaceholderPixels, EveryShapeAtEverySizeKeepsItsPixels) {
    const bool print = std::getenv("SALON_PRINT_PLACEHOLDER_SUMS") != nullptr;
    eng::LabelFont noFont("");
    for (const char* shape : kShapes)
        for (const auto& size : kSizes)
            for (const auto& color : kColors) {
                eng::Texture t;  // no name: no label
                t.width = size[0];
                t.height = size[1];
                t.look = {shape, color};
                eng::SurfacePtr s = eng::makePlaceholderSurface(t, noFont);
                ASSERT_TRUE(s);
                const std::string k = key(shape, size[0], size[1], color.a);
                const std::uint64_t sum = pixelSum(s.get());
                if (print) {
                    std::printf("    {\"%s\", 0x%016llxull},\n", k.c_str(), (unsigned long long)sum);
                    continue;
                }
                auto it = kSums.find(k);
                ASSERT_NE(it, kSums.end()) << "no checksum for " << k;
                EXPECT_EQ(it->second, sum) << k << " paints other pixels";
            }
}

TEST(PlaceholderPixels, AnUnknownNameKeepsItsMarkedSquare) {
    eng::LabelFont noFont("");
    for (int side : {1, 3, 16, 41}) {
        eng::Texture t;
        t.width = t.height = side;
        t.known = false;
        eng::SurfacePtr s = eng::makePlaceholderSurface(t, noFont);
        ASSERT_TRUE(s);
        const std::string k = key("unknown-name", side, side, 255);
        if (std::getenv("SALON_PRINT_PLACEHOLDER_SUMS")) {
            std::printf("    {\"%s\", 0x%016llxull},\n", k.c_str(), (unsigned long long)pixelSum(s.get()));
            continue;
        }
        auto it = kSums.find(k);
        ASSERT_NE(it, kSums.end()) << "no checksum for " << k;
        EXPECT_EQ(it->second, pixelSum(s.get())) << k << " paints other pixels";
    }
}

}  // namespace
