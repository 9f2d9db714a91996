#pragma once
// The view of a switch description: the chosen item between a left and a right button, which step
// through the items, wrapping at both ends, and report the new item's text.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UISwitchWidget : public engine::Behaviour {
 public:
  void Init(const std::string& labelText, std::vector<std::string> items, int currentIndex,
            std::function<void(const std::string&)> onChange);
  engine::Button* LeftButton() const { return leftButton.Get(); }
  engine::Button* RightButton() const { return rightButton.Get(); }
  engine::Text* SelectedText() const { return selectedText.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void LeftButton_OnClick() { Step(-1); }
  void RightButton_OnClick() { Step(1); }
  void Step(int by);

  engine::Ref<engine::Button> leftButton;
  engine::Ref<engine::Button> rightButton;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> selectedText;
  int current = 0;
  std::vector<std::string> items_;
  std::function<void(const std::string&)> onChange_;

  REFLECT_DERIVED(UISwitchWidget, engine::Behaviour, FIELD(leftButton, attr::SerializeField),
                  FIELD(rightButton, attr::SerializeField), FIELD(label, attr::SerializeField),
                  FIELD(selectedText, attr::SerializeField), FIELD(current, attr::SerializeField))
};

}  // namespace tapfit
