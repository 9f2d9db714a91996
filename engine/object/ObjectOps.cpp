/*
 * Forwards the free destroy functions to Lifecycle, and lets DontDestroyOnLoad take a component by
 * moving the object that owns it.
 */
#include "engine/object/ObjectOps.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"

namespace engine {

void Destroy(Object* object, float delaySeconds) {
  Lifecycle::Destroy(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
  Lifecycle::DestroyImmediate(object);
}

void DontDestroyOnLoad(Object* object) {
  GameObject* target = dynamic_cast<GameObject*>(object);
  if (!target) {
    if (auto* component = dynamic_cast<Component*>(object)) target = component->GetGameObject();
  }
  // Null input ends here too, since dynamic_cast of null gives null.
  if (!target) return;
  SceneManager::Instance().DontDestroyOnLoad(target);
}

}  // namespace engine
