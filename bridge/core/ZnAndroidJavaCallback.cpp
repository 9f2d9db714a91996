#include "bridge/core/ZnAndroidJavaCallback.h"

#include <string>

#include "engine/Engine.h"

namespace tapfit {

std::shared_ptr<engine::JavaProxy> ZnAndroidJavaCallback::Make(LateBoundDelegate callback, float time) {
  return std::make_shared<AndroidJavaProxyCallback>(std::move(callback), time);
}

ZnAndroidJavaCallback::AndroidJavaProxyCallback::AndroidJavaProxyCallback(LateBoundDelegate callback,
                                                                          float time)
    : engine::JavaProxy(std::string(ORVANE_INTERFACE_CALLBACK)) {
  DummyObject();
  proxyCallback.Setup(std::move(callback), time);
  for (const detail::CallbackParameterList& list : detail::kCallbackParameterLists) {
    const auto kinds = list.View();
    ImplementVoid("OnCallback", engine::JavaSignature(kinds.begin(), kinds.end()),
                  [this](engine::JavaArgsView args) { proxyCallback.DynamicInvoke(args); });
  }
}

engine::GameObject* ZnAndroidJavaCallback::AndroidJavaProxyCallback::DummyObject() {
  if (engine::GameObject* live = dummyObject.Get()) return live;
  if (!engine::Engine::CurrentOrNull()) return nullptr;
  // Not kept across scene changes. A deferred callback still waiting then is dropped with it, as the
  // scheduler drops the tasks of destroyed owners.
  dummyObject = engine::GameObject::Create("AndroidCallbacksDummy");
  return dummyObject.Get();
}

}  // namespace tapfit
