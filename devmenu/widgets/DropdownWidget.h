#pragma once
// A dropdown of texts with the index chosen at the start; the only kind found by name (GetWidget).

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class DropdownWidget : public Widget {
 public:
  DropdownWidget(std::string widgetName, std::string label, std::vector<std::string> options,
                 std::function<void(int)> callback, int selected)
      : Widget(std::move(label), std::move(widgetName)),
        selectedIndex_(selected),
        options_(std::move(options)),
        onChange_(std::move(callback)) {}

  int SelectedIndex() const { return selectedIndex_; }
  const std::vector<std::string>& Options() const { return options_; }
  const std::function<void(int)>& OnChange() const { return onChange_; }

 private:
  int selectedIndex_;
  std::vector<std::string> options_;
  std::function<void(int)> onChange_;
};

}  // namespace tapfit
