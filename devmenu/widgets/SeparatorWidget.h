#pragma once
// A caption between groups of views.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class SeparatorWidget : public Widget {
 public:
  explicit SeparatorWidget(std::string label) : Widget(std::move(label), {}) {}
};

}  // namespace tapfit
