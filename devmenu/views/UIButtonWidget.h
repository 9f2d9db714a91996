#pragma once
// The view of a button description: a caption, and a button that calls the description's callback.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UIButtonWidget : public engine::Behaviour {
 public:
  void Init(const std::string& labelText, const std::string& buttonText, std::function<void()> onClick);
  engine::Button* GetButton() const { return button.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Button_OnClick();

  engine::Ref<engine::Text> label;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> text;
  std::function<void()> onClick_;

  REFLECT_DERIVED(UIButtonWidget, engine::Behaviour, FIELD(label, attr::SerializeField),
                  FIELD(button, attr::SerializeField), FIELD(text, attr::SerializeField))
};

}  // namespace tapfit
