/*
 * Reuses copies of a template through a last in, first out stack. Pop takes the top copy, or makes
 * one if allowed, then activates it and runs its callbacks. Push stacks the object, runs the
 * return callbacks, then moves and deactivates it. The inPool flag on the copy's
 * PoolableObjectInfo must change before callbacks run, because ReturnToPool reads it.
 */
#include "core/pools/ObjectPool.h"

#include <algorithm>
#include <string>

#include "core/pools/IPoolCallback.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolableObjectInfo.h"
#include "engine/base/Errors.h"
#include "engine/object/ObjectOps.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

// Every callback of `go` and its children (inactive ones too), then the
// callbacks of `go` itself.
template <class Whole, class Own>
void CallBack(engine::GameObject* go, Whole whole, Own own) {
  // A callback on the object itself gets both calls. With one on the object and one on a child,
  // `whole` runs twice and `own` once.
  std::vector<IPoolCallback*> callbacks;
  go->GetComponentsInChildren<IPoolCallback>(callbacks, true);
  for (IPoolCallback* callback : callbacks)
    (callback->*whole)();
  callbacks.clear();
  go->GetComponents<IPoolCallback>(callbacks);
  for (IPoolCallback* callback : callbacks)
    (callback->*own)();
}

}  // namespace

int ObjectPool::ValidPreInstantiateCount(int count, std::string_view owner) {
  if (count >= 0) return count;
  CustomDebug::LogWarning(std::string(owner) + ": preInstantiateCount " + std::to_string(count) +
                          " is negative; using 0");
  return 0;
}

void ObjectPool::Start() {
  // Must precede the loop, since Push parks each prepared copy under Parent.
  Parent = GetTransform();
  if (preInstantiateCount < 0)
    preInstantiateCount = ValidPreInstantiateCount(preInstantiateCount, "ObjectPool " + Name());
  // Stops here because CreateNewObject throws without a template. With a count of 0 a missing
  // prefab goes unreported.
  if (preInstantiateCount > 0 && !prefab) {
    CustomDebug::LogError("Missing prefab in pool : " + Name(), this);
    return;
  }
  for (int i = 0; i < preInstantiateCount; ++i)
    Push(CreateNewObject());
}

void ObjectPool::Push(engine::GameObject* go) {
  if (!go) return;
  auto* info = go->GetComponent<PoolableObjectInfo>();
  if (!info) {
    // An object made elsewhere joins this pool for good.
    info = go->AddComponent<PoolableObjectInfo>();
    info->poolReference = this;
  }
  const bool parked =
      std::any_of(stack.begin(), stack.end(), [go](const auto& entry) { return entry == go; });
  if (parked) return;  // a second entry would hand the same object out twice

  // Flag and stack entry are set before the callbacks, so one that returns the object again
  // changes nothing.
  info->inPool = true;
  PushObject(go);
  // Runs before the move below, so callbacks still see the position and parent the object came
  // back with.
  CallBack(go, &IPoolCallback::OnReturnToPool, &IPoolCallback::OnPush);

  engine::Transform* transform = go->GetTransform();
  transform->SetPosition(GO_POOL_POSITION);
  // Parent is empty until Start has run, and the shared root then takes the object.
  if (engine::Transform* parent = Parent.Get()) {
    if (transform->Parent() != parent) transform->SetParent(parent);
  } else if (PoolManager* manager = PoolManager::Instance()) {
    transform->SetParent(manager->PoolObjectsRoot());
  }
  go->SetActive(false);
  currentCount = GetObjectsCount();
}

engine::GameObject* ObjectPool::Pop(const PreAction& preAction) {
  engine::GameObject* go = PopObject();
  if (!go && autoExtend) go = CreateNewObject();
  if (!go) {
    // PopObject may have dropped destroyed copies, so the count is refreshed even when nothing is
    // handed out.
    currentCount = GetObjectsCount();
    return nullptr;
  }
  go->SetActive(true);
  // Cleared before `preAction` and the callbacks, since ReturnToPool ignores an object still
  // marked as parked.
  if (auto* info = go->GetComponent<PoolableObjectInfo>()) info->inPool = false;
  if (preAction) preAction(go);
  CallBack(go, &IPoolCallback::OnCreateFromPool, &IPoolCallback::OnPop);
  currentCount = GetObjectsCount();
  return go;
}

engine::GameObject* ObjectPool::PopObjectForUnload() {
  return PopObject();
}

int ObjectPool::GetObjectsCount() const {
  DropDestroyed();
  return static_cast<int>(stack.size());
}

void ObjectPool::PushObject(engine::GameObject* go) {
  stack.emplace_back(go);
}

engine::GameObject* ObjectPool::PopObject() {
  // Dropping dead entries first means the top entry is live once the empty check passes.
  DropDestroyed();
  if (stack.empty()) return nullptr;
  engine::GameObject* go = stack.back().Get();
  stack.pop_back();
  return go;
}

engine::GameObject* ObjectPool::CreateNewObject() {
  const engine::GameObject* original = prefab.Get();
  if (!original) throw engine::InvalidOperationError("Missing prefab in pool : " + Name());
  engine::GameObject* copy = engine::Instantiate(original);
  copy->SetName(original->Name());
  auto* info = copy->GetComponent<PoolableObjectInfo>();
  if (!info) info = copy->AddComponent<PoolableObjectInfo>();
  // Set whether the info came with the template or was just added, so the copy returns to this
  // pool.
  info->poolReference = this;
  return copy;
}

void ObjectPool::DropDestroyed() const {
  // Keeps the order of the rest: A, dead, C becomes A, C, and C is still taken first.
  std::erase_if(stack, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
}

}  // namespace tapfit
