#pragma once
// Keeps deactivated copies of one template so they can be reused instead of created and destroyed.
// A copy carries a PoolableObjectInfo that links it to its pool.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ObjectPool : public engine::Behaviour {
 public:
  using PreAction = std::function<void(engine::GameObject*)>;

  // Where every returned copy is put in the world.
  static inline const engine::Vector3 GO_POOL_POSITION{0.0f, 0.0f, -1000.0f};

  // The template this pool copies.
  engine::Ref<engine::GameObject> prefab;
  // Where returned copies are held; the pool's own transform once the pool has started.
  engine::Ref<engine::Transform> Parent;
  // Copies made when the pool starts; a negative count is logged and taken as 0.
  int preInstantiateCount = 0;
  // Make a new copy when the pool is empty.
  bool autoExtend = false;

  // A count of copies to prepare, as editor data gives it: a negative one is bad data, logged as a
  // warning naming `owner` and the field, and taken as 0.
  static int ValidPreInstantiateCount(int count, std::string_view owner);

  // Copies in the pool after the last take or return.
  int CurrentCount() const { return currentCount; }
  int GetStackLenght() const { return GetObjectsCount(); }

  // Puts `go` in the pool: callbacks, then parked at GO_POOL_POSITION under Parent, inactive. An object
  // already in this pool stays there once; nullptr is ignored.
  virtual void Push(engine::GameObject* go);
  // The top copy (or a new one when empty and autoExtend), activated, handed to `preAction`, then the
  // callbacks; nullptr when there is none. Position and parent stay as they were in the pool.
  // A new copy needs a template: without one InvalidOperationError is thrown.
  virtual engine::GameObject* Pop(const PreAction& preAction = nullptr);
  // Takes the top copy off without activating it or calling anything; nullptr when empty.
  engine::GameObject* PopObjectForUnload();

 protected:
  void Start() override;

  virtual int GetObjectsCount() const;
  virtual void PushObject(engine::GameObject* go);
  virtual engine::GameObject* PopObject();
  virtual engine::GameObject* CreateNewObject();

 private:
  // Copies destroyed while parked are dropped, so the pool never hands out a dead object.
  void DropDestroyed() const;

  int currentCount = 0;
  mutable std::vector<engine::Ref<engine::GameObject>> stack;  // last in, first out

  REFLECT_DERIVED(ObjectPool, engine::Behaviour, FIELD(prefab), FIELD(Parent), FIELD(preInstantiateCount),
                  FIELD(autoExtend), FIELD(currentCount, attr::SerializeField),
                  FIELD(stack, attr::Private, attr::NonSerialized))
};

}  // namespace tapfit
