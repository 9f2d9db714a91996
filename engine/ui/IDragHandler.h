#pragma once
// Implemented by a component that wants the moves of a pointer dragging its object. A press drags the
// nearest object, from the pressed element up, that has this handler.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
