#pragma once
// A group of toggles of which one is on, with the one chosen at the start.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class RadioButtonsWidget : public Widget {
 public:
  RadioButtonsWidget(std::string label, std::vector<std::string> options, std::function<void(int)> callback,
                     int selected)
      : Widget(std::move(label), {}),
        options_(std::move(options)),
        onChange_(std::move(callback)),
        selectedIndex_(selected) {}

  const std::vector<std::string>& Options() const { return options_; }
  const std::function<void(int)>& OnChange() const { return onChange_; }
  int SelectedIndex() const { return selectedIndex_; }

 private:
  std::vector<std::string> options_;
  std::function<void(int)> onChange_;
  int selectedIndex_;
};

}  // namespace tapfit
