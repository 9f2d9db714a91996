#pragma once
// A handle to a scene held by the scene manager. Copyable; reads as invalid once the scene is unloaded.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene() = default;

  bool IsValid() const;
  bool IsLoaded() const;
  std::string Name() const;
  int BuildIndex() const;
  int Handle() const { return handle_; }
  int RootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  bool operator==(const Scene& other) const { return handle_ == other.handle_; }

 private:
  friend class SceneManager;
  friend class GameObject;
  explicit Scene(int handle) : handle_(handle) {}
  int handle_ = 0;
};

}  // namespace engine
