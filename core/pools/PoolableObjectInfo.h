#pragma once
// On every pooled copy: the pool it belongs to and whether it is parked there now.

#include "engine/base/Ref.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ObjectPool;

class PoolableObjectInfo : public engine::Behaviour {
 public:
  engine::Ref<ObjectPool> poolReference;
  bool inPool = false;

  // Back to its pool unless it has none or is there already.
  void ReturnToPool();
  // Its pool, made (keyed by this object as template) when it has none yet.
  ObjectPool* GetPool();

  REFLECT_DERIVED(PoolableObjectInfo, engine::Behaviour, FIELD(poolReference), FIELD(inPool))
};

}  // namespace tapfit
