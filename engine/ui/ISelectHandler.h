#pragma once
// Implemented by a component that wants to know when a press makes its object the selected one (the
// keyboard's receiver, such as an input field).

#include "engine/ui/PointerEventData.h"

namespace engine {

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(const PointerEventData& eventData) = 0;
};

}  // namespace engine
