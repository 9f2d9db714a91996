#include "core/assets/AssetLinkRunner.h"

namespace tapfit {

void AssetLinkRunner::Watch(std::function<bool()> isDone, std::function<void()> then) {
  StartCoroutine(WatchRoutine(std::move(isDone), std::move(then)));
}

engine::Coroutine AssetLinkRunner::WatchRoutine(std::function<bool()> isDone, std::function<void()> then) {
  // At least one frame always passes, so a callback never runs inside the call that asked for it.
  do {
    co_await engine::NextFrame();
  } while (!isDone());
  then();
}

}  // namespace tapfit
