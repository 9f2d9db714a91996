#pragma once
// Small conveniences over scenes, object lifetime, resources and transform poses.

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/ResourceStore.h"

namespace tapfit {

class EngineClassesExtension {
 public:
  EngineClassesExtension() = delete;

  // The first T on an active object of `scene`; failing that, the first T of `scene` active or not
  // (loaded scenes searched in order); none when `scene` is not loaded.
  template <class T>
  requires std::derived_from<T, engine::Component>
  static T* GetRootComponent(engine::Scene scene) {
    if (!scene.IsLoaded()) return nullptr;
    std::vector<T*> found;
    engine::FindObjectsOfType<T>(found, false);
    if (T* inScene = FirstInScene(found, scene)) return inScene;
    const engine::SceneManager& scenes = engine::SceneManager::Instance();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
      for (engine::GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects()) {
        found.clear();
        root->GetComponentsInChildren<T>(found, true);
        if (T* inScene = FirstInScene(found, scene)) return inScene;
      }
    }
    return nullptr;
  }

  // Destroys at the end of the frame; none or an already destroyed object is ignored.
  static void SafeDestroy(engine::Object* o);

  // A copy, under `parent`, of the template (a scene object or a component of one) at resource `path`;
  // none, with a log line, when there is no such resource of type T.
  template <class T>
  requires std::same_as<T, engine::GameObject> || std::derived_from<T, engine::Component>
  static T* Instantiate(std::string_view path, engine::Transform* parent) {
    engine::Ref<T> original = engine::Resources::Load<T>(path);
    if (!original) {
      LogMissingResource(path);
      return nullptr;
    }
    return engine::Instantiate(original.Get(), parent);
  }

  // Makes a UI element fill its parent: anchors (0, 0) and (1, 1), both offsets zero, local scale one.
  // Nothing for a none transform or one without a RectTransform.
  static void FillParent(engine::Transform* transform);

  // Local position (0, 0, z), no local rotation, local scale one.
  static void LocalReset(engine::Transform* transform, float z);
  // World position (0, 0, z), no world rotation, world scale one.
  static void GlobalReset(engine::Transform* transform, float z);
  // Sets the local scale so that the world scale becomes `scale`. A parent axis of (nearly) zero scale
  // counts as the smallest normal float, and the result is clamped to the largest finite float, so that
  // axis gets a huge but finite scale instead of an infinite or undefined one.
  static void SetGlobalScale(engine::Transform* transform, engine::Vector3 scale);

 private:
  template <class T>
  static T* FirstInScene(const std::vector<T*>& components, engine::Scene scene) {
    for (T* component : components) {
      if (component->GetGameObject()->GetScene() == scene) return component;
    }
    return nullptr;
  }

  static void LogMissingResource(std::string_view path);
};

}  // namespace tapfit
