#pragma once
// An on/off button with its starting state.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class TumblerWidget : public Widget {
 public:
  TumblerWidget(std::string label, bool isOn, std::function<void(bool)> onChange)
      : Widget(std::move(label), {}), IsOn(isOn), OnChange(std::move(onChange)) {}

  bool IsOn;
  std::function<void(bool)> OnChange;
};

}  // namespace tapfit
