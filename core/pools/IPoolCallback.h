#pragma once
// For components of pooled objects that react to being taken from and returned to their pool.

namespace tapfit {

class IPoolCallback {
 public:
  virtual ~IPoolCallback() = default;

  // Called on every such component of the taken object and its children.
  virtual void OnCreateFromPool() = 0;
  // Called on every such component of the returned object and its children.
  virtual void OnReturnToPool() = 0;
  // Called on the taken object's own components only, after OnCreateFromPool.
  virtual void OnPop() = 0;
  // Called on the returned object's own components only, after OnReturnToPool.
  virtual void OnPush() = 0;
};

}  // namespace tapfit
