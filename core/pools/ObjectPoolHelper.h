#pragma once
// The front door of the pools: take a copy of a template from its pool, give it back.

#include "core/pools/ObjectPool.h"
#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"

namespace tapfit {

class ObjectPoolHelper {
 public:
  ObjectPoolHelper() = delete;

  // A copy from the template's pool (a template with a PoolableObjectInfo uses its own pool; one
  // without gets a pool only with `autocreatepool`), handed to `preAction` when it came from a pool.
  // Without a pool copy, a plain copy named like the template (no `preAction`). nullptr (logged)
  // without a template.
  static engine::GameObject* Clone(const engine::Ref<engine::GameObject>& prefab, bool autocreatepool,
                                   const ObjectPool::PreAction& preAction = nullptr);
  // Back to its pool when it has a PoolableObjectInfo, destroyed otherwise.
  static void ReturnToPool(engine::GameObject* go);
};

}  // namespace tapfit
