#pragma once
// Implemented by a component that wants to know when a pointer pressed over its object first moves
// past the drag threshold.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
