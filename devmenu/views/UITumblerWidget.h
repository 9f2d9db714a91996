/*
 * Declares a two-state button whose state lives in one bool: Init sets it, each click inverts it,
 * and the shown text is derived from it.
 */
#pragma once
// The view of a tumbler description: a button showing "ON" or "OFF" that flips the state and
// reports it.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UITumblerWidget : public engine::Behaviour {
 public:
  static constexpr const char* ON = "ON";
  static constexpr const char* OFF = "OFF";

  // Subscribes to the button on each call, so it is meant to run once per object. The callback may
  // be empty.
  void Init(const std::string& labelText, bool isOn, std::function<void(bool)> onChange);
  engine::Button* GetButton() const { return button.Get(); }
  engine::Text* StateText() const { return text.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Button_OnClick();
  // Const because it changes only the referenced text, not the state; without a text it does
  // nothing.
  void ShowState() const;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> text;
  // Serialized, but Init overwrites the stored value with its own argument.
  bool isEnabled = false;
  std::function<void(bool)> onChange_;

  REFLECT_DERIVED(UITumblerWidget, engine::Behaviour, FIELD(button, attr::SerializeField),
                  FIELD(label, attr::SerializeField), FIELD(text, attr::SerializeField),
                  FIELD(isEnabled, attr::SerializeField))
};

}  // namespace tapfit
