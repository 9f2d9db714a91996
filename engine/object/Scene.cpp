/*
 * Answers each query by looking the handle up afresh in the current engine's scene manager, so a
 * Scene holds no pointer that could go stale; a failed lookup yields false, an empty name, -1, 0
 * or no roots.
 */
#include "engine/object/Scene.h"

#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"

namespace engine {
namespace {

// Handle 0 belongs to a default Scene; real handles start at 1.
SceneManager::SceneData* DataOf(int handle) {
  Engine* engine = Engine::CurrentOrNull();
  return engine && handle ? engine->GetScenes().Data(handle) : nullptr;
}

}  // namespace

bool Scene::IsValid() const {
  return DataOf(handle_) != nullptr;
}

bool Scene::IsLoaded() const {
  const auto* data = DataOf(handle_);
  return data && data->loaded;
}

std::string Scene::Name() const {
  const auto* data = DataOf(handle_);
  return data ? data->name : std::string();
}

int Scene::BuildIndex() const {
  const auto* data = DataOf(handle_);
  return data ? data->buildIndex : -1;
}

int Scene::RootCount() const {
  const auto* data = DataOf(handle_);
  return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  // A copy without ownership, so callers can walk it while the scene's own list changes.
  std::vector<GameObject*> roots;
  if (const auto* data = DataOf(handle_)) {
    roots.reserve(data->roots.size());
    for (const auto& root : data->roots)
      roots.push_back(root.get());
  }
  return roots;
}

}  // namespace engine
