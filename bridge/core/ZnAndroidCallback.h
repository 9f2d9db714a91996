#pragma once
// The native callback behind a proxy of the plug-in's callback interface, with its delay: a negative
// (or not-a-number) delay runs the callback at once, on the thread that delivered the plug-in's call;
// any other hands it to the scheduler, which runs it once on the main thread after that many seconds of
// real time (0: at its next pass, never within the plug-in's call).

#include "bridge/core/LateBoundDelegate.h"
#include "engine/java/JavaProxy.h"

namespace tapfit {

class ZnAndroidCallback {
 public:
  void Setup(LateBoundDelegate callback, float t);

  // Runs the stored callback with `args` (matched by position), at once or deferred. Arguments that do
  // not fit are an argument error (std::invalid_argument) here, in the plug-in's call, also when the
  // callback itself would run later. An empty callback does nothing.
  void DynamicInvoke(engine::JavaArgsView args) const;

  const LateBoundDelegate& ProxyCallback() const { return proxyCallback; }

 private:
  LateBoundDelegate proxyCallback;
  float time = -1;
};

}  // namespace tapfit
