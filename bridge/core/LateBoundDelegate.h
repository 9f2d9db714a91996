#pragma once
// A callback of any supported parameter list, called with Java values matched to its parameters by
// position: what a proxy of the plug-in's callback interface holds. Values that do not fit (count or
// kind) are an argument error, std::invalid_argument, raised before the callback runs.
//
//   LateBoundDelegate done([](const std::string& id, bool ok) { ... });
//   done.DynamicInvoke(engine::JavaArgs{"save", true});

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "bridge/core/detail/JavaParameter.h"
#include "bridge/core/detail/LateBoundCallable.h"
#include "engine/event/Delegate.h"
#include "engine/java/JavaProxy.h"

namespace tapfit {

// A callable with one call operator whose parameters are all of JavaParameter.h.
template <class F>
concept LateBindable = detail::CallableSignature<std::decay_t<F>>::readable &&
    detail::CallableSignature<std::decay_t<F>>::template With<detail::AllJavaParameters>::value;

class LateBoundDelegate {
 public:
  LateBoundDelegate() = default;
  LateBoundDelegate(std::nullptr_t) {}
  // An engine::Delegate (its identity is kept), a void function or a lambda; it may be empty.
  template <class F>
  requires LateBindable<F> LateBoundDelegate(F&& callable) {
    using Signature = detail::CallableSignature<std::decay_t<F>>;
    using Callable = typename Signature::template With<detail::TypedLateBoundCallable>;
    callable_ = std::make_shared<const Callable>(typename Signature::Delegate(std::forward<F>(callable)));
  }

  explicit operator bool() const { return callable_ && callable_->NotEmpty(); }

  // Runs the callback with `args`; an empty one does nothing.
  void DynamicInvoke(engine::JavaArgsView args) const;
  // The call with `args` bound, to run later; checked now. Empty for an empty callback.
  engine::Delegate<void()> Bind(engine::JavaArgsView args) const;

 private:
  std::shared_ptr<const detail::LateBoundCallable> callable_;
};

}  // namespace tapfit
