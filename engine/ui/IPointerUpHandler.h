#pragma once
// Implemented by a component that wants to know when a pointer that went down over its object is
// released, wherever that happens.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
