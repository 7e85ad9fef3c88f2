#include "engine/resource_path.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

// Where the build put things (engine/CMakeLists.txt); the defaults serve a target that compiles this
// file on its own.
#ifndef SALON_INSTALLED_RESOURCES
#define SALON_INSTALLED_RESOURCES "../share/salon"
#endif
#ifndef SALON_SOURCE_RESOURCES
#define SALON_SOURCE_RESOURCES ""
#endif
#ifndef SALON_BUILD_DIR
#define SALON_BUILD_DIR ""
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {

bool holdsManifest(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(dir / "pictures.manifest", ec);
}

// True when the program runs from below the build folder (not from an installed copy).
bool inBuildTree(const fs::path& program) {
    std::error_code ec;
    const fs::path build = fs::weakly_canonical(SALON_BUILD_DIR, ec);
    if (ec || build.empty() || program.empty()) return false;
    const fs::path rel = program.lexically_relative(build);
    return !rel.empty() && *rel.begin() != "..";
}

std::string findRoot() {
    if (const char* env = std::getenv("SALON_RESOURCES"); env != nullptr && *env != '\0') return env;
    const fs::path program = programDir();
    std::vector<fs::path> places;
    if (!program.empty()) places.push_back((program / SALON_INSTALLED_RESOURCES).lexically_normal());
    if (inBuildTree(program)) places.emplace_back(SALON_SOURCE_RESOURCES);
    for (const auto& p : places)
        if (holdsManifest(p)) return p.string();
    return places.empty() ? std::string(SALON_INSTALLED_RESOURCES) : places.back().string();
}

std::string& root() {
    static std::string dir = findRoot();
    return dir;
}

}  // namespace

void setResourceRoot(std::string dir) {
    root() = std::move(dir);
}
const std::string& resourceRoot() {
    return root();
}
bool resourceRootFound() {
    return holdsManifest(root());
}

std::string programDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string resourcePath(const std::string& name) {
    // Asset names are plain file names; anything that could climb out of the folder is refused.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        return "";
    for (const char* sub : {"", "pictures/", "particles/", "skeletons/", "sounds/"}) {
        fs::path p = fs::path(root()) / (std::string(sub) + name);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

}  // namespace eng
