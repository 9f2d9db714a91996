#pragma once
// A control that picks one of a list of texts. A click on it shows the list over everything else, on a
// canvas of its own above every other (the last sorting layer, the highest order); a click on an entry
// chooses it and closes the list, and a press anywhere outside the list closes it without a choice. The
// caption shows the chosen entry's text.
//
// Value is the chosen index, -1 for none; writing one outside the list reads as -1 (logged). A change
// raises OnValueChanged with the new index; writing the index it already has raises nothing.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Behaviour, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;

    REFLECT(OptionData, FIELD(text))
  };

  Event<int>& OnValueChanged() { return onValueChanged_; }

  const std::vector<OptionData>& Options() const { return options; }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int Value() const { return value; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // The caption again, after the options changed under the chosen index.
  void RefreshShownValue() const;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The shown list's root (its canvas), or nullptr while closed.
  GameObject* ListObject() const { return list_.Get(); }
  // The entry objects of the shown list, in option order; empty while closed.
  const std::vector<Ref<GameObject>>& ListItems() const { return items_; }

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class DropdownItem;
  void Set(int index, bool notify);
  void Choose(int index);
  void BuildList();

  std::vector<OptionData> options;
  int value = -1;
  bool interactable = true;
  Ref<Text> captionText;
  // The list's look.
  Color listColor{0.16f, 0.17f, 0.2f, 0.96f};
  Color itemColor{0.24f, 0.25f, 0.3f, 1.0f};
  Color itemTextColor = Color::White();

  Event<int> onValueChanged_;
  Ref<GameObject> list_;
  std::vector<Ref<GameObject>> items_;

  REFLECT_DERIVED(Dropdown, Behaviour, FIELD(options, attr::SerializeField),
                  FIELD(value, attr::SerializeField), FIELD(interactable, attr::SerializeField),
                  FIELD(captionText, attr::SerializeField), FIELD(listColor, attr::SerializeField),
                  FIELD(itemColor, attr::SerializeField), FIELD(itemTextColor, attr::SerializeField))
};

}  // namespace engine
