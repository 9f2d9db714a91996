#pragma once
// The view of an input description: a caption, a text box and a set button that hands the text
// to the description.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UIInputWidget : public engine::Behaviour {
 public:
  void Init(const std::string& labelText, std::function<void(const std::string&)> setValue);
  engine::InputField* GetInputField() const { return inputField.Get(); }
  engine::Button* SetButton() const { return buttonSet.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void ButtonSet_OnClick();

  engine::Ref<engine::Button> buttonSet;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::InputField> inputField;
  std::function<void(const std::string&)> setValue_;

  REFLECT_DERIVED(UIInputWidget, engine::Behaviour, FIELD(buttonSet, attr::SerializeField),
                  FIELD(label, attr::SerializeField), FIELD(inputField, attr::SerializeField))
};

}  // namespace tapfit
