/*
 * Links an object to its pool: returning goes through Push unless already parked, and a missing
 * pool is requested with the object itself as template.
 */
#include "core/pools/PoolableObjectInfo.h"

#include "core/pools/ObjectPool.h"
#include "core/pools/PoolManager.h"

namespace tapfit {

void PoolableObjectInfo::ReturnToPool() {
  ObjectPool* pool = poolReference.Get();
  if (pool && !inPool) pool->Push(GetGameObject());
}

ObjectPool* PoolableObjectInfo::GetPool() {
  if (!poolReference) {
    if (PoolManager* manager = PoolManager::Instance())
      poolReference = manager->PoolForObject(GetGameObject());
  }
  return poolReference.Get();
}

}  // namespace tapfit
