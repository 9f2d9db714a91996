#pragma once
// A choice among texts stepped through with a left and a right button.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class SwitchWidget : public Widget {
 public:
  SwitchWidget(std::string label, std::vector<std::string> items, int currentIndex,
               std::function<void(const std::string&)> onChange)
      : Widget(std::move(label), {}),
        Items(std::move(items)),
        CurrentIndex(currentIndex),
        OnChange(std::move(onChange)) {}

  std::vector<std::string> Items;
  int CurrentIndex;
  std::function<void(const std::string&)> OnChange;
};

}  // namespace tapfit
