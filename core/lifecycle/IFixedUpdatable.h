#pragma once
// Receives the Updater's call once per physics step.

namespace tapfit {

class IFixedUpdatable {
 public:
  virtual ~IFixedUpdatable() = default;
  virtual void CustomFixedUpdate(float fixedDeltaTime) = 0;
};

}  // namespace tapfit
