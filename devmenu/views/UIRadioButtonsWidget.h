#pragma once
// The view of a radio-buttons description: one toggle per option in a toggle group; a toggle
// switched on that is not the current choice becomes it and is reported.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace tapfit {

class UIRadioButtonsWidget : public engine::Behaviour {
 public:
  void Init(const std::string& label, const std::vector<std::string>& options,
            std::function<void(int)> callback, int selected);
  const std::vector<engine::Ref<engine::Toggle>>& Toggles() const { return toggles; }
  int CurrentSelected() const { return currentSelected; }

 protected:
  void OnDestroy() override;

 private:
  void OnToggleChanged(bool isOn);

  engine::Ref<engine::ToggleGroup> togglesGroup;
  engine::Ref<engine::Toggle> togglePrefab;
  engine::Ref<engine::Text> groupLabel;
  int currentSelected = -1;
  std::vector<engine::Ref<engine::Toggle>> toggles;
  std::function<void(int)> onChange;

  REFLECT_DERIVED(UIRadioButtonsWidget, engine::Behaviour, FIELD(togglesGroup, attr::SerializeField),
                  FIELD(togglePrefab, attr::SerializeField), FIELD(groupLabel, attr::SerializeField),
                  FIELD(currentSelected, attr::SerializeField), FIELD(toggles, attr::Private))
};

}  // namespace tapfit
