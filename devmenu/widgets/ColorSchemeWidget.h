#pragma once
// The colour-scheme editor; its callback hears every picked colour with the scheme'\''s id.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class ColorSchemeWidget : public Widget {
 public:
  explicit ColorSchemeWidget(std::function<void(engine::Color, int)> onChange)
      : Widget("Color schemes", {}), onChange_(std::move(onChange)) {}

  const std::function<void(engine::Color, int)>& OnChange() const { return onChange_; }

 private:
  std::function<void(engine::Color, int)> onChange_;
};

}  // namespace tapfit
