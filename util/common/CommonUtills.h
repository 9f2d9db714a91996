#pragma once
// A stepwise routine that calls back once the current frame has been rendered; the caller starts it on
// one of its components: `StartCoroutine(CommonUtills::CallInEndOfFrame(callback))`. It stops, without
// calling back, when that component's object is destroyed or deactivated first.

#include <functional>

#include "engine/object/Coroutine.h"

namespace tapfit {

class CommonUtills {
 public:
  CommonUtills() = delete;

  // An empty callback is allowed: the routine then only waits.
  static engine::Coroutine CallInEndOfFrame(std::function<void()> callback);
};

}  // namespace tapfit
