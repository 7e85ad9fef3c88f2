// Where named asset files live: the resource root and its folders for pictures, particles, skeletons,
// sounds.
#pragma once

#include <string>

namespace eng {

// The resource root, decided at the first question unless set before:
//   1. the SALON_RESOURCES environment variable, when set;
//   2. share/salon under the program's prefix (../share/salon from the folder of the executable), as
//      `cmake --install` lays it out;
//   3. for a program that runs from its build tree, the source tree's resources/.
// When none of them holds the pictures manifest, the root is the last place looked at, so that the
// error names it (see resourceRootFound()).
void setResourceRoot(std::string dir);
const std::string& resourceRoot();
// True when the resource root holds the pictures manifest, the one file every run reads.
bool resourceRootFound();
// The folder of the running executable ("" when it cannot be told).
std::string programDir();
// Full path of a named asset file, searched in the root, then pictures/, particles/, skeletons/ and
// sounds/ below it; "" when there is none. Names with "..", a leading "/" or a "\\" are never found.
std::string resourcePath(const std::string& name);

}  // namespace eng
