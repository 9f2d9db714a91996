#pragma once
// Receives the Updater's late call, after every per-frame call of the frame.

namespace tapfit {

class ILateUpdatable {
 public:
  virtual ~ILateUpdatable() = default;
  virtual void CustomLateUpdate(float deltaTime) = 0;
};

}  // namespace tapfit
