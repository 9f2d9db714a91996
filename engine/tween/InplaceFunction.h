#pragma once
// A move-only callable that keeps small callables (a lambda with a few captures) inside itself, so
// making one allocates nothing and calling one is a single indirect call. Larger callables go to the
// heap once, when the InplaceFunction is made. Tween getters and setters use it.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 32>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
 public:
  InplaceFunction() = default;
  InplaceFunction(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, InplaceFunction> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>) InplaceFunction(F&& callable) {
    using Fn = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn>) {
      if (!callable) return;
    }
    if constexpr (kFitsInline<Fn>) {
      ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(callable));
      ops_ = &kInlineOps<Fn>;
    } else {
      ::new (static_cast<void*>(storage_))
          std::unique_ptr<Fn>(std::make_unique<Fn>(std::forward<F>(callable)));
      ops_ = &kHeapOps<Fn>;
    }
  }

  InplaceFunction(InplaceFunction&& other) noexcept { TakeFrom(other); }
  InplaceFunction& operator=(InplaceFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InplaceFunction(const InplaceFunction&) = delete;
  InplaceFunction& operator=(const InplaceFunction&) = delete;
  ~InplaceFunction() { Reset(); }

  explicit operator bool() const { return ops_ != nullptr; }

  // Calling an empty one is a caller error; callers test it first.
  R operator()(Args... args) const { return ops_->invoke(storage_, std::forward<Args>(args)...); }

  void Reset() {
    if (!ops_) return;
    ops_->destroy(storage_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(void* storage, Args&&... args);
    void (*move)(void* from, void* to);  // move-constructs at `to`, then destroys `from`
    void (*destroy)(void* storage);
  };

  template <class Fn>
  static constexpr bool kFitsInline =
      sizeof(Fn) <= Capacity &&
      alignof(Fn) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<Fn>;

  template <class Fn>
  static constexpr Ops kInlineOps = {
      [](void* s, Args&&... args) -> R { return (*static_cast<Fn*>(s))(std::forward<Args>(args)...); },
      [](void* from, void* to) {
        ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
        static_cast<Fn*>(from)->~Fn();
      },
      [](void* s) { static_cast<Fn*>(s)->~Fn(); },
  };

  template <class Fn>
  static constexpr Ops kHeapOps = {
      [](void* s, Args&&... args) -> R {
        return (**static_cast<std::unique_ptr<Fn>*>(s))(std::forward<Args>(args)...);
      },
      [](void* from, void* to) {
        auto* held = static_cast<std::unique_ptr<Fn>*>(from);
        ::new (to) std::unique_ptr<Fn>(std::move(*held));
        held->~unique_ptr();
      },
      [](void* s) { static_cast<std::unique_ptr<Fn>*>(s)->~unique_ptr(); },
  };

  void TakeFrom(InplaceFunction& other) {
    if (!other.ops_) return;
    other.ops_->move(other.storage_, storage_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  const Ops* ops_ = nullptr;
  alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
};

}  // namespace engine
