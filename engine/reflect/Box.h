#pragma once
// An owned value whose type is known only at run time: a heap instance and its TypeInfo.
// Move-only, like the std::unique_ptr it wraps.

#include <memory>

#include "engine/reflect/Reflect.h"

namespace engine {

namespace detail {
struct BoxDeleter {
  const TypeInfo* type = nullptr;
  void operator()(void* instance) const { type->DeleteInstance(instance); }
};
}  // namespace detail

class Box {
 public:
  Box() = default;
  // A default instance of `type`; throws InvalidOperationError when the type has no default instance.
  explicit Box(const TypeInfo& type);
  // A copy of `source`, an instance of `type`; throws InvalidOperationError when the type cannot be copied.
  static Box Copy(const TypeInfo& type, const void* source);
  // Takes over a heap instance made by `type`'s NewInstance or CloneInstance.
  static Box Adopt(const TypeInfo& type, void* instance);

  template <class T>
  static Box Of(T value) {
    using U = std::remove_cvref_t<T>;
    return Adopt(TypeOf<U>(), std::make_unique<U>(std::move(value)).release());
  }

  const TypeInfo* Type() const { return ptr_.get_deleter().type; }
  void* Get() { return ptr_.get(); }
  const void* Get() const { return ptr_.get(); }
  explicit operator bool() const { return ptr_ != nullptr; }

  // The instance when it is exactly a T, else nullptr.
  template <class T>
  T* As() {
    return ptr_ && Type() == &TypeOf<T>() ? static_cast<T*>(ptr_.get()) : nullptr;
  }
  template <class T>
  const T* As() const {
    return ptr_ && Type() == &TypeOf<T>() ? static_cast<const T*>(ptr_.get()) : nullptr;
  }

  Box Clone() const;
  // Hands the instance to shared ownership, leaving this box empty.
  std::shared_ptr<void> Share() &&;

 private:
  using Deleter = detail::BoxDeleter;

  std::unique_ptr<void, Deleter> ptr_;
};

}  // namespace engine
