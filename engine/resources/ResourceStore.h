#pragma once
// Loaded assets by path. The store owns them; they stay loaded until unloaded or the engine stops.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/ResourceSource.h"

namespace engine {

class FrameLoop;

class ResourceStore {
 public:
  ResourceStore();
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  // Sources added later are asked first, so a test source can shadow the shipped files.
  void AddSource(std::shared_ptr<ResourceSource> source);
  void RemoveSource(const ResourceSource* source);

  // The asset at `path` (loaded on first use), or nullptr when no source has it.
  Object* Load(std::string_view path);
  bool IsLoaded(std::string_view path) const;
  // Keeps an object made at run time alive for the engine's life (a settings fallback).
  Object* Adopt(std::unique_ptr<Object> object);
  void Unload(const Object* asset);
  void UnloadAll();

  // Loads `path` at the start of the next frame (the input phase of the running engine's frame loop) and
  // completes the request there, on the main thread, whether or not the asset was loaded already.
  std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

 private:
  void CompletePending();

  std::vector<std::shared_ptr<ResourceSource>> sources_;
  std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded_;
  std::vector<std::unique_ptr<Object>> adopted_;
  std::vector<std::shared_ptr<ResourceRequest>> pending_;
  FrameLoop* loop_ = nullptr;  // hooked on the first LoadAsync; the engine keeps it alive longer than us
};

// Static facade over the running engine's store.
class Resources {
 public:
  static Ref<Object> Load(std::string_view path);
  // Completes on a later frame; see ResourceStore::LoadAsync.
  static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);
  // A component type finds the component on a template object's root.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    Ref<Object> asset = Load(path);
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* templateObject = dynamic_cast<GameObject*>(asset.Get()))
        return Ref<T>(templateObject->GetComponent<T>());
    }
    return asset.As<T>();
  }
  static void UnloadAsset(const Object* asset);
};

}  // namespace engine
