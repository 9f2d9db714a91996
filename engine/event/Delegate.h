#pragma once
// A callable with an identity. Two delegates bound to the same object and member function are equal;
// a delegate made from a lambda equals its copies only. This is what lets a subscriber remove itself.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Errors.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  Delegate(R (*function)(Args...)) {
    if (!function) return;
    Store(function);
    invoke_ = &InvokeFunction;
  }

  template <class C, class M>
  requires std::is_member_function_pointer_v<M> Delegate(C* object, M method) {
    if (!object || !method) return;
    object_ = const_cast<void*>(static_cast<const void*>(object));
    Store(method);
    invoke_ = &InvokeMember<C, M>;
  }

  // Any other callable; its identity is shared by the copies of this delegate.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
           std::is_invocable_r_v<R, F&, Args...>) Delegate(F&& callable)
      : callable_(std::make_shared<std::decay_t<F>>(std::forward<F>(callable))) {
    invoke_ = &InvokeCallable<std::decay_t<F>>;
  }

  R operator()(Args... args) const {
    if (!invoke_) throw NullReferenceError("Invoked an empty delegate.");
    return invoke_(*this, std::forward<Args>(args)...);
  }

  explicit operator bool() const { return invoke_ != nullptr; }

  // The object a member delegate is bound to, or nullptr.
  const void* Target() const { return object_; }

  bool operator==(const Delegate& other) const {
    return invoke_ == other.invoke_ && object_ == other.object_ && callable_ == other.callable_ &&
           std::memcmp(storage_, other.storage_, sizeof(storage_)) == 0;
  }

  // Equal delegates hash alike, so a delegate can key a hash table.
  std::size_t Hash() const {
    std::uintptr_t words[kStorageSize / sizeof(std::uintptr_t)];
    std::memcpy(words, storage_, sizeof(storage_));
    std::size_t hash = Mix(0, reinterpret_cast<std::uintptr_t>(invoke_));
    hash = Mix(hash, reinterpret_cast<std::uintptr_t>(object_));
    hash = Mix(hash, reinterpret_cast<std::uintptr_t>(callable_.get()));
    for (std::uintptr_t word : words)
      hash = Mix(hash, word);
    return hash;
  }

 private:
  using Invoker = R (*)(const Delegate&, Args&&...);
  // Member function pointers are at most two words on the ABIs we build for.
  static constexpr std::size_t kStorageSize = 2 * sizeof(void*);

  static std::size_t Mix(std::size_t hash, std::uintptr_t value) {
    return hash ^ (std::hash<std::uintptr_t>()(value) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
  }

  template <class P>
  void Store(P pointer) {
    static_assert(sizeof(P) <= kStorageSize, "callable pointer too large for a delegate");
    std::memcpy(storage_, &pointer, sizeof(P));
  }

  template <class P>
  P Load() const {
    P pointer;
    std::memcpy(&pointer, storage_, sizeof(P));
    return pointer;
  }

  static R InvokeFunction(const Delegate& self, Args&&... args) {
    return self.Load<R (*)(Args...)>()(std::forward<Args>(args)...);
  }

  template <class C, class M>
  static R InvokeMember(const Delegate& self, Args&&... args) {
    auto* object = static_cast<C*>(self.object_);
    return (object->*self.Load<M>())(std::forward<Args>(args)...);
  }

  template <class F>
  static R InvokeCallable(const Delegate& self, Args&&... args) {
    return (*static_cast<F*>(self.callable_.get()))(std::forward<Args>(args)...);
  }

  Invoker invoke_ = nullptr;
  void* object_ = nullptr;
  std::shared_ptr<void> callable_;
  alignas(void*) unsigned char storage_[kStorageSize] = {};
};

}  // namespace engine

template <class R, class... Args>
struct std::hash<engine::Delegate<R(Args...)>> {
  std::size_t operator()(const engine::Delegate<R(Args...)>& delegate) const { return delegate.Hash(); }
};
