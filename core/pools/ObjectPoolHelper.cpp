/*
 * Hands out copies of a template and takes them back, using a pool where one applies and plain
 * creation or destruction otherwise. The PoolableObjectInfo component decides the route in both
 * directions.
 */
#include "core/pools/ObjectPoolHelper.h"

#include "core/pools/PoolManager.h"
#include "core/pools/PoolableObjectInfo.h"
#include "engine/object/ObjectOps.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

engine::GameObject* ObjectPoolHelper::Clone(const engine::Ref<engine::GameObject>& prefab,
                                            bool autocreatepool, const ObjectPool::PreAction& preAction) {
  engine::GameObject* original = prefab.Get();
  if (!original) {
    CustomDebug::LogError("ObjectPoolHelper: no template to clone");
    return nullptr;
  }
  // There is no editor mode here: while an engine runs, the application is
  // running.
  ObjectPool* pool = nullptr;
  // An info on the template wins over `autocreatepool`: GetPool makes a missing pool even when
  // that flag is false.
  if (auto* info = original->GetComponent<PoolableObjectInfo>()) {
    pool = info->GetPool();
  } else if (autocreatepool) {
    if (PoolManager* manager = PoolManager::Instance()) pool = manager->PoolForObject(original);
  }
  if (pool) {
    // Pop gives nullptr when the pool is empty and may not extend; the plain copy below then
    // serves the caller.
    if (engine::GameObject* result = pool->Pop(preAction)) return result;
  }
  engine::GameObject* copy = engine::Instantiate(original);
  copy->SetName(original->Name());
  return copy;
}

void ObjectPoolHelper::ReturnToPool(engine::GameObject* go) {
  if (!go) return;
  if (auto* info = go->GetComponent<PoolableObjectInfo>())
    info->ReturnToPool();
  else
    engine::Destroy(go);
}

}  // namespace tapfit
