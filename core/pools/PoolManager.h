#pragma once
// Owns every object pool and finds a template's pool by the template's identity, creating it on demand.
// Pools placed under the manager's object in a template are registered when the manager is created.

#include <map>
#include <vector>

#include "core/pools/ObjectPool.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class PoolManager : public SingletonBehaviour<PoolManager> {
 public:
  // The registered manager, or a new one on a scene object "PoolManager" at the scene root (never under
  // the shared "AutoSingletons" root). nullptr without a running engine.
  static PoolManager* Instance();

  // The root "PoolObjectsRoot" that holds returned copies of pools that have not started yet; made on
  // first use.
  engine::Transform* PoolObjectsRoot();

  // The pool registered for `prefab`, or nullptr.
  ObjectPool* FindPool(const engine::GameObject* prefab) const;
  // The pool of `prefab`, made when missing: "<name>Pool" under this manager, auto-extending, empty.
  // nullptr (logged) without a template.
  ObjectPool* PoolForObject(const engine::Ref<engine::GameObject>& prefab);
  void RemoveObjectPool(ObjectPool* pool);

  const std::vector<engine::Ref<ObjectPool>>& Pools() const { return pools; }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<ObjectPool>> pools;
  std::map<engine::InstanceId, engine::Ref<ObjectPool>> poolMap;  // by the template's instance id
  engine::Ref<engine::Transform> poolObjectsRoot;

  REFLECT_DERIVED(PoolManager, SingletonBehaviour<PoolManager>,
                  FIELD(pools, attr::Private, attr::NonSerialized),
                  FIELD(poolMap, attr::Private, attr::NonSerialized),
                  FIELD(poolObjectsRoot, attr::Private, attr::NonSerialized))
};

}  // namespace tapfit
