#pragma once
// Implemented by a component that wants to know when its object stops being the selected one: a press
// somewhere else, or the selection cleared.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(const PointerEventData& eventData) = 0;
};

}  // namespace engine
