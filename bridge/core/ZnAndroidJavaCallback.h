#pragma once
// Proxies of the plug-in's callback interface "com.orvane.ZnActivity.IOrvaneCallback": Java objects
// whose OnCallback calls come back to a native callback, at once or after a delay (ZnAndroidCallback).
//
//   JavaValue done = ZnAndroidJavaCallback::ProxyCallback([](bool granted) { ... }, -1);
//
// ProxyCallback takes one form per OnCallback overload of the interface: any callback (an
// engine::Delegate, a void function, a lambda) whose parameter list is one of those of
// detail/CallbackParameterLists.h; std::string and engine::JavaStringArray parameters may also be
// std::optional, to tell a null from an empty value. Another list does not compile.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "bridge/core/LateBoundDelegate.h"
#include "bridge/core/ZnAndroidCallback.h"
#include "bridge/core/detail/CallbackParameterLists.h"
#include "engine/base/Ref.h"
#include "engine/java/JavaProxy.h"
#include "engine/object/GameObject.h"

namespace tapfit {

class ZnAndroidJavaCallback {
 public:
  ZnAndroidJavaCallback() = delete;

  class AndroidJavaProxyCallback;

  // A new proxy that delivers each OnCallback to `callback` after `time` seconds of real time, or at
  // once when `time` is negative. `callback` may be empty: the proxy then ignores every call.
  template <class F>
  static std::shared_ptr<engine::JavaProxy> ProxyCallback(F&& callback, float time) {
    using Signature = detail::CallableSignature<std::decay_t<F>>;
    static_assert(Signature::readable, "ProxyCallback takes a callable with one call operator");
    static_assert(Signature::template With<detail::IsCallbackParameterListOf>::value,
                  "the callback's parameter list is not one of the callback interface's");
    return Make(LateBoundDelegate(std::forward<F>(callback)), time);
  }

 private:
  static std::shared_ptr<engine::JavaProxy> Make(LateBoundDelegate callback, float time);
};

// Implements every OnCallback overload of the interface; each hands its arguments, in parameter order,
// to the stored callback, whose own parameter list must match (otherwise an argument error).
class ZnAndroidJavaCallback::AndroidJavaProxyCallback final : public engine::JavaProxy {
 public:
  AndroidJavaProxyCallback(LateBoundDelegate callback, float time);

  // The owner of deferred callbacks' scheduler tasks, an empty scene object "AndroidCallbacksDummy" in the
  // current scene. Made by the first proxy that finds it missing; a scene change destroys it.
  static inline engine::Ref<engine::GameObject> dummyObject;

  // The dummy object, made again when it is missing; nullptr when no engine is running.
  static engine::GameObject* DummyObject();

 private:
  static constexpr std::string_view ORVANE_INTERFACE_CALLBACK = "com.orvane.ZnActivity.IOrvaneCallback";

  ZnAndroidCallback proxyCallback;
};

}  // namespace tapfit
