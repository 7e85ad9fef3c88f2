// A plain container widget: a content size, anchored at its lower-left corner, no behaviour.
#pragma once

#include <memory>

#include "engine/widget.h"

namespace eng {

class Layout : public Widget {
  public:
    Layout();
    static std::unique_ptr<Layout> create();
};

}  // namespace eng
