/*
 * Keeps a list of pools and a map from template instance id to pool. Awake fills both from the
 * pools found under the manager, and PoolForObject adds to both when a template has no live pool.
 * References to destroyed pools read as empty, so a lookup treats them as missing and a
 * replacement can be made.
 */
#include "core/pools/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Vector3.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

PoolManager* PoolManager::Instance() {
  if (PoolManager* live = InstanceIfExist()) return live;
  if (!engine::Engine::CurrentOrNull()) return nullptr;
  // Adding the component registers it; its object stays at the scene root.
  engine::GameObject* object = engine::GameObject::Create("PoolManager", {&engine::TypeOf<PoolManager>()});
  return object->GetComponent<PoolManager>();
}

void PoolManager::Awake() {
  SingletonBehaviour<PoolManager>::Awake();
  std::vector<ObjectPool*> found;
  GetGameObject()->GetComponentsInChildren<ObjectPool>(found, true);
  // The list takes each pool found, even one the map refuses below. With two pools for one
  // template, both are listed, but only the first can be looked up and the second is logged.
  for (ObjectPool* pool : found)
    pools.emplace_back(pool);
  for (ObjectPool* pool : found) {
    const engine::GameObject* prefab = pool->prefab.Get();
    if (!prefab) {
      CustomDebug::LogError("Missing prefab in pool : " + pool->Name(), pool);
    } else if (poolMap.contains(prefab->GetInstanceID())) {
      CustomDebug::LogError("Duplicate : " + pool->Name(), pool);
    } else {
      poolMap.emplace(prefab->GetInstanceID(), pool);
    }
  }
}

engine::Transform* PoolManager::PoolObjectsRoot() {
  // The reference is empty on first use and again once the root has been destroyed, so a new root
  // is made in either case.
  if (!poolObjectsRoot) poolObjectsRoot = engine::GameObject::Create("PoolObjectsRoot")->GetTransform();
  return poolObjectsRoot.Get();
}

ObjectPool* PoolManager::FindPool(const engine::GameObject* prefab) const {
  if (!prefab) return nullptr;
  auto it = poolMap.find(prefab->GetInstanceID());
  // A destroyed pool's entry also yields nullptr, which makes PoolForObject build a new one.
  return it != poolMap.end() ? it->second.Get() : nullptr;
}

ObjectPool* PoolManager::PoolForObject(const engine::Ref<engine::GameObject>& prefab) {
  engine::GameObject* original = prefab.Get();
  if (!original) {
    CustomDebug::LogError("PoolManager: no template to make a pool for");
    return nullptr;
  }
  if (ObjectPool* existing = FindPool(original)) return existing;

  engine::GameObject* object = engine::GameObject::Create(original->Name() + "Pool");
  object->GetTransform()->SetPosition(engine::Vector3::Zero());
  object->GetTransform()->SetParent(GetTransform());
  auto* pool = object->AddComponent<ObjectPool>();
  pool->prefab = original;
  // The pool starts with no copies, so without this its first Pop would return nullptr.
  pool->autoExtend = true;
  // A destroyed pool leaves a dead entry behind; the new pool takes its place.
  std::erase_if(pools, [](const engine::Ref<ObjectPool>& entry) { return !entry; });
  pools.emplace_back(pool);
  // A plain emplace would keep the dead entry of a destroyed pool under the same id.
  poolMap.insert_or_assign(original->GetInstanceID(), engine::Ref<ObjectPool>(pool));
  return pool;
}

void PoolManager::RemoveObjectPool(ObjectPool* pool) {
  if (!pool) return;
  // Only forgets the pool and does not destroy it. A later PoolForObject for the same template
  // makes a new one.
  std::erase_if(pools, [pool](const engine::Ref<ObjectPool>& entry) { return entry == pool; });
  // By value: the pool's template may be gone already.
  std::erase_if(poolMap, [pool](const auto& entry) { return entry.second == pool; });
}

}  // namespace tapfit
