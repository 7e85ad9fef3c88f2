// Where named asset files live: resources/ and its folders for pictures, particles, skeletons, sounds.
#pragma once

#include <string>

namespace eng {

void setResourceRoot(std::string dir);  // default: the source tree's resources/
const std::string& resourceRoot();
// Full path of a named asset file, searched in the root, then pictures/, particles/, skeletons/ and
// sounds/ below it; "" when there is none. Names with "..", a leading "/" or a "\\" are never found.
std::string resourcePath(const std::string& name);

}  // namespace eng
