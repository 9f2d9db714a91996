#pragma once
// Implemented by a component that wants to know when a pointer goes down and up over its object
// without dragging.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
