#pragma once
// Something its owner can take down again before destroying it.

namespace tapfit {

class IDeinitializable {
 public:
  virtual ~IDeinitializable() = default;
  virtual void Deinitialize() = 0;
};

}  // namespace tapfit
