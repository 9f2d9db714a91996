#pragma once
// An asynchronous resource load: it completes on a later frame, on the main thread, and then holds the
// asset (none when no source had the path). Made by Resources::LoadAsync.

#include <memory>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"

namespace engine {

class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path) : path_(std::move(path)) {}
  ResourceRequest(const ResourceRequest&) = delete;
  ResourceRequest& operator=(const ResourceRequest&) = delete;

  const std::string& Path() const { return path_; }
  bool IsDone() const { return done_; }
  // The loaded asset once done; none before, and when nothing was found.
  const Ref<Object>& Asset() const { return asset_; }

  // Raised once, when the request completes.
  Event<>& Completed() { return completed_; }

  // Called by the resource store.
  void Complete(Ref<Object> asset) {
    asset_ = std::move(asset);
    done_ = true;
    completed_.Raise();
  }

 private:
  std::string path_;
  Ref<Object> asset_;
  bool done_ = false;
  Event<> completed_;
};

}  // namespace engine
