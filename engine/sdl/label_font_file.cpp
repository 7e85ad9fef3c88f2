/*
 * Builds one ordered list of candidate fonts that serves both the search and the text naming the
 * places searched.
 */
#include "engine/sdl/label_font_file.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/resource_path.h"

#ifndef SALON_SYSTEM_FONT
#define SALON_SYSTEM_FONT ""
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> fontPlaces() {
    std::vector<fs::path> places{fs::path(resourceRoot()) / "fonts" / "DejaVuSans.ttf"};
    if (*SALON_SYSTEM_FONT != '\0') places.emplace_back(SALON_SYSTEM_FONT);
    return places;
}

}  // namespace

std::string labelFontFile() {
    // Returned without checking that the file exists, so a wrong override is not replaced by a
    // fallback.
    if (const char* env = std::getenv("SALON_FONT"); env != nullptr && *env != '\0') return env;
    for (const fs::path& p : fontPlaces()) {
        // With an error_code the test does not throw; a path that cannot be examined counts as
        // absent.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

std::string labelFontPlaces() {
    std::string text;
    for (const fs::path& p : fontPlaces()) {
        if (!text.empty()) text += " or ";
        text += p.string();
    }
    return text;
}

}  // namespace eng
