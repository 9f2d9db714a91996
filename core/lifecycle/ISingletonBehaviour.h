#pragma once
// A component that takes part in the singleton registry of its type.

namespace tapfit {

class ISingletonBehaviour {
 public:
  virtual ~ISingletonBehaviour() = default;
  virtual bool IsSingletonObject() const = 0;
};

}  // namespace tapfit
