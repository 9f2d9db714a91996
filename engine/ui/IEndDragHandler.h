#pragma once
// Implemented by a component that wants to know when a pointer dragging its object is released.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
