#pragma once
// The loaded scenes in order, the active scene, and the objects that survive scene changes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Scene.h"

namespace engine {

class GameObject;

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The current engine's scene manager.
  static SceneManager& Instance();

  Scene CreateScene(std::string name);
  // Destroys the scene's objects at once and removes it from the loaded list.
  void UnloadScene(Scene scene);

  Scene ActiveScene() const { return Scene(activeHandle_); }
  bool SetActiveScene(Scene scene);
  int SceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene GetSceneAt(int index) const;
  Scene GetSceneByName(std::string_view name) const;
  // The scene of objects marked to survive scene changes; not counted among the loaded scenes.
  Scene DontDestroyOnLoadScene() const { return Scene(persistentHandle_); }

  void DontDestroyOnLoad(GameObject* object);

  // Every scene whose objects are searched: the loaded ones in order, then the persistent one.
  std::vector<Scene> SearchOrder() const;

  // Scene handle queries (used by Scene).
  struct SceneData;
  SceneData* Data(int handle) const;

  // Destroys every object of every scene; used when the engine shuts down.
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Lifecycle;
  friend class Cloner;

  void AddRoot(int handle, std::unique_ptr<GameObject> object, int index = -1);
  std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
  std::vector<std::unique_ptr<GameObject>>& Roots(int handle);

  std::vector<std::unique_ptr<SceneData>> scenes_;  // every scene ever made that is still alive
  std::vector<int> loaded_;                         // handles in load order
  int activeHandle_ = 0;
  int persistentHandle_ = 0;
  int nextHandle_ = 1;
};

struct SceneManager::SceneData {
  int handle = 0;
  std::string name;
  int buildIndex = -1;
  bool loaded = true;
  std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine
