#pragma once
// Internal to the UI toolkit: the pieces of a shown dropdown list. The blocker covers the screen under the
// list and closes it on a press; an item chooses its index on a click.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {

class Dropdown;

class DropdownBlocker : public Behaviour, public IPointerDownHandler {
 public:
  Ref<Dropdown> owner;

  void OnPointerDown(const PointerEventData& eventData) override;

  REFLECT_DERIVED(DropdownBlocker, Behaviour, FIELD(owner, attr::NonSerialized))
};

class DropdownItem : public Behaviour, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  int index = -1;

  void OnPointerClick(const PointerEventData& eventData) override;

  REFLECT_DERIVED(DropdownItem, Behaviour, FIELD(owner, attr::NonSerialized),
                  FIELD(index, attr::NonSerialized))
};

}  // namespace engine
