#include "engine/resources/ResourceStore.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

ResourceStore::ResourceStore() = default;

ResourceStore::~ResourceStore() = default;

void ResourceStore::AddSource(std::shared_ptr<ResourceSource> source) {
  if (source) sources_.insert(sources_.begin(), std::move(source));
}

void ResourceStore::RemoveSource(const ResourceSource* source) {
  std::erase_if(sources_, [&](const auto& s) { return s.get() == source; });
}

Object* ResourceStore::Load(std::string_view path) {
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second.get();
  for (const auto& source : sources_) {
    std::unique_ptr<Object> asset = source->Load(path);
    if (!asset) continue;
    Object* raw = asset.get();
    loaded_.emplace(std::string(path), std::move(asset));
    return raw;
  }
  return nullptr;
}

bool ResourceStore::IsLoaded(std::string_view path) const {
  return loaded_.find(path) != loaded_.end();
}

Object* ResourceStore::Adopt(std::unique_ptr<Object> object) {
  Object* raw = object.get();
  if (object) adopted_.push_back(std::move(object));
  return raw;
}

void ResourceStore::Unload(const Object* asset) {
  for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
    if (it->second.get() == asset) {
      loaded_.erase(it);
      return;
    }
  }
}

void ResourceStore::UnloadAll() {
  loaded_.clear();
  adopted_.clear();
}

Ref<Object> Resources::Load(std::string_view path) {
  return Ref<Object>(Engine::Current().GetResources().Load(path));
}

void Resources::UnloadAsset(const Object* asset) {
  Engine::Current().GetResources().Unload(asset);
}

}  // namespace engine
