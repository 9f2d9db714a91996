/*
 * Keeps a list of items and a current index; both buttons go through Step, which moves the index,
 * shows the item and reports its text. Init shows the starting item without reporting it.
 */
#include "devmenu/views/UISwitchWidget.h"

#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void UISwitchWidget::Init(const std::string& labelText, std::vector<std::string> items, int currentIndex,
                          std::function<void(const std::string&)> onChange) {
  if (engine::Text* caption = label.Get()) caption->SetText(labelText);
  items_ = std::move(items);
  onChange_ = std::move(onChange);
  current = currentIndex;
  // An empty list also ends here, since no index is valid for it.
  if (current < 0 || current >= static_cast<int>(items_.size())) {
    // Showing nothing beats reading outside the list; the buttons still step from the first item.
    CustomDebug::LogError("UISwitchWidget \"" + labelText + "\": index " + std::to_string(currentIndex) +
                              " is outside its " + std::to_string(items_.size()) + " items",
                          this);
    current = 0;
    if (engine::Text* shown = selectedText.Get()) shown->SetText({});
  } else if (engine::Text* shown = selectedText.Get()) {
    shown->SetText(items_[current]);
  }
  if (engine::Button* left = leftButton.Get())
    left->OnClick().Add({this, &UISwitchWidget::LeftButton_OnClick});
  if (engine::Button* right = rightButton.Get())
    right->OnClick().Add({this, &UISwitchWidget::RightButton_OnClick});
}

void UISwitchWidget::Step(int by) {
  const int count = static_cast<int>(items_.size());
  // The remainder below would divide by zero on an empty list.
  if (count == 0) return;
  // In C++ the remainder of a negative number is not positive, hence the added count. With 3
  // items, left from 0 gives -1, then 2; right from 2 gives 0, then 3, then 0.
  current = ((current + by) % count + count) % count;
  if (engine::Text* shown = selectedText.Get()) shown->SetText(items_[current]);
  // With a single item the index stays at 0, yet each press still reports it.
  if (onChange_) onChange_(items_[current]);
}

void UISwitchWidget::OnDestroy() {
  if (engine::Button* left = leftButton.Get())
    left->OnClick().Remove({this, &UISwitchWidget::LeftButton_OnClick});
  if (engine::Button* right = rightButton.Get())
    right->OnClick().Remove({this, &UISwitchWidget::RightButton_OnClick});
}

}  // namespace tapfit
