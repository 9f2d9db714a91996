#pragma once
// The view of a dropdown description: a caption and a dropdown that reports each index the user chooses
// (the starting one is shown without a report).

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace tapfit {

class UIDropdownWidget : public engine::Behaviour {
 public:
  void Init(const std::string& labelText, const std::vector<std::string>& options,
            std::function<void(int)> callback, int selectedIndex);
  // Replaces the entries: the value goes to -1 first, so the next choice always reports.
  void SetOptions(const std::vector<std::string>& options);
  engine::Dropdown* GetDropdown() const { return dropdown.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Dropdown_OnValueChanged(int index);

  engine::Ref<engine::Text> label;
  engine::Ref<engine::Dropdown> dropdown;
  std::function<void(int)> callback_;

  REFLECT_DERIVED(UIDropdownWidget, engine::Behaviour, FIELD(label, attr::SerializeField),
                  FIELD(dropdown, attr::SerializeField))
};

}  // namespace tapfit
