#pragma once
// The hidden component whose stepwise routines watch asset links' asynchronous loads and run their
// continuations on the main thread. Created on demand, like every singleton component.

#include <functional>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/object/Coroutine.h"

namespace tapfit {

class AssetLinkRunner : public SingletonBehaviour<AssetLinkRunner> {
 public:
  // Calls `then` once `isDone` holds, checking once a frame from the next frame on.
  void Watch(std::function<bool()> isDone, std::function<void()> then);

 private:
  engine::Coroutine WatchRoutine(std::function<bool()> isDone, std::function<void()> then);

  REFLECT_DERIVED(AssetLinkRunner, SingletonBehaviour<AssetLinkRunner>)
};

}  // namespace tapfit
