#pragma once
// One null test for every kind of reference the system holds, so a destroyed engine object reads as
// null just like a reference that was never set.

#include <cstddef>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/reflect/Variant.h"

namespace tapfit {

class ObjectExtension {
 public:
  ObjectExtension() = delete;

  static bool IsNull(std::nullptr_t) { return true; }
  // Null when never set or when the engine has destroyed the object.
  template <class T>
  static bool IsNull(const engine::Ref<T>& obj) {
    return obj.Get() == nullptr;
  }
  // A general value: null when none or when it refers to a destroyed engine object.
  static bool IsNull(const engine::Variant& obj);
  template <class T>
  static bool IsNull(const std::shared_ptr<T>& obj) {
    return obj == nullptr;
  }
  // A raw pointer can only be tested for null: once the engine frees an object its address may be
  // reused, so engine objects that may die are held and tested as engine::Ref.
  template <class T>
  static bool IsNull(const T* obj) {
    return obj == nullptr;
  }
};

}  // namespace tapfit
