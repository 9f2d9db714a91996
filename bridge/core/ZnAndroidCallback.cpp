#include "bridge/core/ZnAndroidCallback.h"

#include <utility>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "core/scheduler/Scheduler.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void ZnAndroidCallback::Setup(LateBoundDelegate callback, float t) {
  proxyCallback = std::move(callback);
  time = t;
}

void ZnAndroidCallback::DynamicInvoke(engine::JavaArgsView args) const {
  if (!proxyCallback) return;
  if (!(time >= 0)) {
    proxyCallback.DynamicInvoke(args);
    return;
  }
  engine::Delegate<void()> call = proxyCallback.Bind(args);
  // The dummy is the tasks' owner; a scene change since the proxy was built may have taken it, and a
  // task without an owner would never run.
  engine::GameObject* target = ZnAndroidJavaCallback::AndroidJavaProxyCallback::DummyObject();
  Scheduler* scheduler = Scheduler::Instance();
  if (!target || !scheduler) {
    CustomDebug::LogError("ZnAndroidCallback: no running scheduler for a delayed callback; it is dropped");
    return;
  }
  scheduler->CallMethodWithDelay(target, std::move(call), time, true);
}

}  // namespace tapfit
