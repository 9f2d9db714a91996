/*
 * Keeps one object per path: a load returns the object already held, or asks the sources in order
 * and keeps the first answer. Asynchronous requests wait in pending_ until CompletePending, hooked
 * to the input phase of the frame loop, finishes them through the same Load. The static functions
 * of Resources forward to the running engine's store.
 */
#include "engine/resources/ResourceStore.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/Guarded.h"

namespace engine {

ResourceStore::ResourceStore() = default;

ResourceStore::~ResourceStore() {
  // The loop outlives the store, so a delegate left behind would call into a destroyed object.
  if (loop_) loop_->Phase(FramePhase::Input).Remove(Delegate<void()>(this, &ResourceStore::CompletePending));
}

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
    // A source may load other assets on the way; should one of them have been this path, it wins.
    return loaded_.emplace(std::string(path), std::move(asset)).first->second.get();
  }
  // A miss is not remembered, so the next load of this path asks the sources again.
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
  // The map is keyed by path, so finding an object means a scan. Adopted objects are not searched
  // and stay.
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

std::shared_ptr<ResourceRequest> ResourceStore::LoadAsync(std::string_view path) {
  if (!loop_) {
    loop_ = &Engine::Current().GetFrameLoop();
    loop_->Phase(FramePhase::Input).Add(Delegate<void()>(this, &ResourceStore::CompletePending));
  }
  auto request = std::make_shared<ResourceRequest>(std::string(path));
  pending_.push_back(request);
  return request;
}

void ResourceStore::CompletePending() {
  if (pending_.empty()) return;
  // Requests made by a completion handler wait for the next frame.
  std::vector<std::shared_ptr<ResourceRequest>> batch;
  // Swapping also leaves the loop below with a vector that no handler can grow while it is being
  // walked.
  batch.swap(pending_);
  for (const auto& request : batch) {
    Ref<Object> asset;
    Guarded(nullptr, "Resources.LoadAsync", [&] { asset = Ref<Object>(Load(request->Path())); });
    // A request completes with an empty asset when Load finds nothing, so the caller still sees it
    // done.
    Guarded(nullptr, "Resources.LoadAsync completion", [&] { request->Complete(asset); });
  }
}

Ref<Object> Resources::Load(std::string_view path) {
  return Ref<Object>(Engine::Current().GetResources().Load(path));
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
  return Engine::Current().GetResources().LoadAsync(path);
}

void Resources::UnloadAsset(const Object* asset) {
  Engine::Current().GetResources().Unload(asset);
}

}  // namespace engine
