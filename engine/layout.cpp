#include "engine/layout.h"

namespace eng {

// Containers are placed by their lower-left corner.
Layout::Layout() {
    setAnchorPoint({0, 0});
}

std::unique_ptr<Layout> Layout::create() {
    return std::make_unique<Layout>();
}

}  // namespace eng
