/*
 * Owns the scenes and, through them, their root objects; a scene is known outside by its integer
 * handle, which Data resolves. AddRoot and RemoveRoot hand a root's ownership in and out, which is
 * how it moves between scenes or under a parent. The persistent scene sits in scenes_ but not in
 * loaded_, and that keeps it out of the count, the name lookup and the choice of active scene.
 */
#include "engine/object/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Transform.h"

namespace engine {

SceneManager::SceneManager() {
  auto persistent = std::make_unique<SceneData>();
  // The persistent scene takes handle 1 and "Main" takes 2, which becomes the active scene with
  // build index 0.
  persistent->handle = persistentHandle_ = nextHandle_++;
  persistent->name = "DontDestroyOnLoad";
  scenes_.push_back(std::move(persistent));
  activeHandle_ = CreateScene("Main").Handle();
  Data(activeHandle_)->buildIndex = 0;
}

// Defined here because destroying the roots needs the complete GameObject type, which the header
// only declares.
SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Instance() {
  return Engine::Current().GetScenes();
}

Scene SceneManager::CreateScene(std::string name) {
  auto data = std::make_unique<SceneData>();
  data->handle = nextHandle_++;
  data->name = std::move(name);
  const int handle = data->handle;
  scenes_.push_back(std::move(data));
  loaded_.push_back(handle);
  return Scene(handle);
}

void SceneManager::UnloadScene(Scene scene) {
  SceneData* data = Data(scene.Handle());
  if (!data || scene.Handle() == persistentHandle_) return;
  // Destroy roots from the last, so a root's OnDestroy still finds the ones before it.
  while (!data->roots.empty()) {
    GameObject* root = data->roots.back().get();
    Lifecycle::DestroyImmediate(root);
    // OnDestroy can run game code that unloads this very scene, so the data is looked up again
    // after each root.
    data = Data(scene.Handle());
    if (!data) return;
    if (!data->roots.empty() && data->roots.back().get() == root) data->roots.pop_back();
  }
  data->loaded = false;
  std::erase(loaded_, scene.Handle());
  // With scenes 2 and 3 loaded, unloading active 2 makes 3 active; with none left the handle is 0.
  if (activeHandle_ == scene.Handle()) activeHandle_ = loaded_.empty() ? 0 : loaded_.front();
  std::erase_if(scenes_, [&](const auto& s) { return s->handle == scene.Handle(); });
}

bool SceneManager::SetActiveScene(Scene scene) {
  // Fails for an unloaded, default or persistent scene, since none of these is in loaded_.
  if (std::find(loaded_.begin(), loaded_.end(), scene.Handle()) == loaded_.end()) return false;
  activeHandle_ = scene.Handle();
  return true;
}

Scene SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= SceneCount()) throw std::out_of_range("Scene index out of range.");
  return Scene(loaded_[static_cast<std::size_t>(index)]);
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
  // Of several scenes with the same name, the one loaded first wins.
  for (int handle : loaded_) {
    if (Data(handle)->name == name) return Scene(handle);
  }
  return Scene();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->GetTransform()->Parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects: '" + object->Name() + "'.", object);
    return;
  }
  if (object->sceneHandle_ == persistentHandle_) return;
  // The unique_ptr passes straight from one list to the other, so the object is neither destroyed
  // nor sent any callback.
  AddRoot(persistentHandle_, RemoveRoot(object));
}

std::vector<Scene> SceneManager::SearchOrder() const {
  std::vector<Scene> order;
  order.reserve(loaded_.size() + 1);
  for (int handle : loaded_)
    order.push_back(Scene(handle));
  order.push_back(Scene(persistentHandle_));
  return order;
}

SceneManager::SceneData* SceneManager::Data(int handle) const {
  for (const auto& scene : scenes_) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

void SceneManager::DestroyAll() {
  // Walks a copy, because UnloadScene erases from loaded_. The persistent objects go last.
  for (int handle : std::vector<int>(loaded_))
    UnloadScene(Scene(handle));
  SceneData* persistent = Data(persistentHandle_);
  while (persistent && !persistent->roots.empty()) {
    GameObject* root = persistent->roots.back().get();
    Lifecycle::DestroyImmediate(root);
    if (!persistent->roots.empty() && persistent->roots.back().get() == root) persistent->roots.pop_back();
  }
}

// An unknown handle falls back to the active scene, then the persistent one. With three roots,
// index 1 inserts in second place, while -1 or 3 appends.
void SceneManager::AddRoot(int handle, std::unique_ptr<GameObject> object, int index) {
  SceneData* data = Data(handle);
  if (!data) data = Data(activeHandle_ ? activeHandle_ : persistentHandle_);
  // Must match the list that holds the object, as RemoveRoot searches only the scene named here.
  object->sceneHandle_ = data->handle;
  object->GetTransform()->parent_ = nullptr;
  if (index < 0 || index >= static_cast<int>(data->roots.size())) {
    data->roots.push_back(std::move(object));
  } else {
    data->roots.insert(data->roots.begin() + index, std::move(object));
  }
}

// Gives the caller ownership, so dropping the result destroys the object. Returns null when the
// object is not a root of its recorded scene.
std::unique_ptr<GameObject> SceneManager::RemoveRoot(GameObject* object) {
  SceneData* data = Data(object->sceneHandle_);
  if (!data) return nullptr;
  auto& roots = data->roots;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& root) { return root.get() == object; });
  if (it == roots.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(it);
  return owned;
}

std::vector<std::unique_ptr<GameObject>>& SceneManager::Roots(int handle) {
  // The handle must name an existing scene; the lookup result is used without a test.
  return Data(handle)->roots;
}

}  // namespace engine
