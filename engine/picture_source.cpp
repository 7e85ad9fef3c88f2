#include "engine/picture_source.h"

namespace eng {

// Placeholder until the manifest reader lands: nothing is known.
PictureResolver defaultPictureResolver() {
    return [](const std::string&) -> std::optional<PictureInfo> { return std::nullopt; };
}

}  // namespace eng
