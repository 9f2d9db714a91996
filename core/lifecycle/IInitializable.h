#pragma once
// Something set up by its owner right after creation (managers).

namespace tapfit {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace tapfit
