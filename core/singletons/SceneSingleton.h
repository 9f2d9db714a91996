#pragma once
// The registry behind every singleton component: the one live instance of component type T, a count of
// creations minus destructions, and creation on demand under the shared "AutoSingletons" root.
// Main thread only. The state is per T and lives for the process; it is reset when an engine shuts
// down, so a new engine (in tests) starts clean.

#include <string>

#include "engine/Engine.h"
#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflect.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

template <class T>
class SceneSingleton {
 public:
  SceneSingleton() = delete;

  // The live instance; with autoCreate, one is created under "AutoSingletons" when there is none,
  // unless every instance of T has been destroyed before. nullptr when there is none.
  static T* GetSingleton(bool autoCreate);
  static bool HasFoundInstance() { return static_cast<bool>(State().instanceT); }

  // Called by the creation and destruction handlers of SingletonBehaviour<T>.
  static void InternalAwake(T* instance);
  static void InternalDestroy();

 private:
  static constexpr const char* autocreateRooName = "AutoSingletons";

  struct Data {
    engine::Ref<T> instanceT;
    int globalInstanceCount = 0;
    bool destroySingletonCalled = false;  // blocks creation on demand for good
    engine::Ref<engine::Transform> autoCreateRoot;
    bool resetHooked = false;
  };

  static Data& State();
  static const std::string& TypeName() { return engine::TypeOf<T>().name; }
  static T* CreateOnDemand();
  static engine::Transform* AutocreateRoot();
};

template <class T>
typename SceneSingleton<T>::Data& SceneSingleton<T>::State() {
  static Data data;
  if (!data.resetHooked) {
    data.resetHooked = true;
    engine::Engine::AddShutdownHook([] { data = Data{}; });
  }
  return data;
}

template <class T>
T* SceneSingleton<T>::GetSingleton(bool autoCreate) {
  Data& state = State();
  if (T* live = state.instanceT.Get()) return live;
  // An instance becomes known only through its own creation handler or by being created here;
  // the scene is never searched.
  T* candidate = nullptr;
  if (autoCreate && !state.destroySingletonCalled) candidate = CreateOnDemand();
  state.instanceT = candidate;
  return candidate;
}

template <class T>
T* SceneSingleton<T>::CreateOnDemand() {
  if (!engine::Engine::CurrentOrNull()) return nullptr;  // nothing to create it in
  // Adding the component runs its creation handler at once, which registers it.
  engine::GameObject* object = engine::GameObject::Create(TypeName(), {&engine::TypeOf<T>()});
  object->GetTransform()->SetParent(AutocreateRoot());
  CustomDebug::LogWarning("Create singleton : " + TypeName());
  T* created = object->GetComponent<T>();
  if (!created) CustomDebug::LogError("Auto created object does not have component " + TypeName());
  return created;
}

template <class T>
engine::Transform* SceneSingleton<T>::AutocreateRoot() {
  Data& state = State();
  if (engine::Transform* cached = state.autoCreateRoot.Get()) return cached;
  // Found by name, so every singleton type shares the one root.
  engine::GameObject* root = engine::GameObject::Find(autocreateRooName);
  if (!root) {
    root = engine::GameObject::Create(autocreateRooName);
    engine::DontDestroyOnLoad(root);
  }
  state.autoCreateRoot = root->GetTransform();
  return root->GetTransform();
}

template <class T>
void SceneSingleton<T>::InternalAwake(T* instance) {
  Data& state = State();
  state.globalInstanceCount += 1;
  if (state.globalInstanceCount > 1) {
    // The first registered instance stays; this one runs on unregistered.
    CustomDebug::LogWarning("More than one awake of SingletonBehaviour " + TypeName());
    return;
  }
  state.instanceT = instance;
}

template <class T>
void SceneSingleton<T>::InternalDestroy() {
  Data& state = State();
  if (state.globalInstanceCount <= 0) {
    CustomDebug::LogWarning("More than one destroy of SingletonBehaviour " + TypeName());
    return;
  }
  state.globalInstanceCount -= 1;
  if (state.globalInstanceCount == 0) {
    state.destroySingletonCalled = true;
    state.instanceT = nullptr;
  }
}

}  // namespace tapfit
