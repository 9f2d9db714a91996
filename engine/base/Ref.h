#pragma once
// A reference to an engine object that reads empty once the object is destroyed, so it never dangles.

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/base/Errors.h"
#include "engine/base/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), token_(object ? object->Token() : nullptr) {}
  Ref(T& object) : Ref(&object) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  // The object, or nullptr when never set or destroyed.
  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  // A destroyed object's Ref compares equal to an empty one, as a dead reference reads as none.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  // Downcast keeping the life token; empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    U* cast = dynamic_cast<U*>(Get());
    Ref<U> result;
    if (cast) {
      result.ptr_ = cast;
      result.token_ = token_;
    }
    return result;
  }

 private:
  template <class U>
  friend class Ref;

  T& Checked() const {
    T* object = Get();
    if (!object)
      throw NullReferenceError("The object of type reference has been destroyed or was never set.");
    return *object;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
