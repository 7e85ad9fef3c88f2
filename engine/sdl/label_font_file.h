// Which font file placeholder labels are drawn with.
#pragma once

#include <string>

namespace eng {

// The first label font that exists of: the SALON_FONT environment variable, fonts/DejaVuSans.ttf under
// the resource root (where `cmake --install` puts a copy), and the system font the build was configured
// with; "" when there is none.
std::string labelFontFile();
// Where labelFontFile() looks, for the message that says none was found.
std::string labelFontPlaces();

}  // namespace eng
