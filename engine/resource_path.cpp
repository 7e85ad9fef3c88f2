#include "engine/resource_path.h"

#include <filesystem>

namespace eng {

namespace {
std::string& root() {
    static std::string dir = SALON_RESOURCES;
    return dir;
}
}  // namespace

void setResourceRoot(std::string dir) { root() = std::move(dir); }
const std::string& resourceRoot() { return root(); }

std::string resourcePath(const std::string& name) {
    // Asset names are plain file names; anything that could climb out of the folder is refused.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        return "";
    for (const char* sub : {"", "pictures/", "particles/", "skeletons/", "sounds/"}) {
        std::filesystem::path p = std::filesystem::path(root()) / (std::string(sub) + name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

}  // namespace eng
