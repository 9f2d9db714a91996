#pragma once
// A settings asset loaded by its type's simple name from the built-in resources on first use. When
// there is no such asset, a default-valued one is made (with a warning) and kept by the resource store,
// so Instance is never none while an engine runs.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/ScriptableObject.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

template <class T>
class ScriptableSingleton : public engine::ScriptableObject {
 public:
  // The loaded asset, or the default-valued fallback. Needs a running engine (InvalidOperationError
  // otherwise).
  static T& Instance() {
    if (!LoadIfNeeded()) {
      CustomDebug::LogWarning("No instance of " + FileName() + " found, using default values");
      std::unique_ptr<T> fallback = engine::ScriptableObject::CreateInstance<T>();
      fallback->SetName(FileName());
      cachedInstance = static_cast<T*>(engine::Engine::Current().GetResources().Adopt(std::move(fallback)));
    }
    return *cachedInstance;
  }

  // Whether an asset is (or was) available, without making the fallback; true once the fallback exists.
  static bool DoesInstanceExist() { return LoadIfNeeded(); }

  // The simple name of T ("ContentStorage"), which is also the asset's name.
  static const std::string& FileName() { return engine::TypeOf<T>().name; }

 protected:
  ScriptableSingleton() = default;

 private:
  // The cache reads empty once its engine's resource store is gone, so a new engine loads afresh.
  static bool LoadIfNeeded() {
    if (cachedInstance) return true;
    if (!engine::Engine::CurrentOrNull()) return false;
    cachedInstance = engine::Resources::Load<T>(FileName());  // an asset that is not a T counts as none
    return static_cast<bool>(cachedInstance);
  }

  static inline engine::Ref<T> cachedInstance;

  REFLECT_DERIVED(ScriptableSingleton, engine::ScriptableObject)
};

}  // namespace tapfit
