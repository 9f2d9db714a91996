#pragma once
// Receives the Updater's per-frame call with the scaled frame time in seconds.

namespace tapfit {

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void CustomUpdate(float deltaTime) = 0;
};

}  // namespace tapfit
