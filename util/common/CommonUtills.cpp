/*
 * Suspends until the frame ends, then runs the callback held by value.
 */
#include "util/common/CommonUtills.h"

#include <utility>

namespace tapfit {

engine::Coroutine CommonUtills::CallInEndOfFrame(std::function<void()> callback) {
  co_await engine::WaitForEndOfFrame();
  if (callback) callback();
}

}  // namespace tapfit
