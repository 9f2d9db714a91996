#pragma once
// The owner of a scheduled task, used to match tasks when cancelling or pausing them: an engine object,
// any other object named by its address, or none. An engine object is held by its instance id and life
// token, so matching never reads a destroyed object and the scheduler can tell that its owner is gone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace tapfit {

class SchedulerTarget {
 public:
  SchedulerTarget() = default;
  SchedulerTarget(std::nullptr_t) {}

  // An engine object (also when reached through one of its interfaces) or any other object. For a
  // polymorphic type the most-derived address is used, so every base pointer of one object matches.
  template <class T>
  SchedulerTarget(const T* object) {
    if (!object) return;
    if (const engine::Object* engineObject = AsEngineObject(object)) {
      kind_ = Kind::EngineObject;
      key_ = static_cast<std::uint64_t>(engineObject->GetInstanceID());
      token_ = engineObject->Token();
      object_ = engineObject;
      return;
    }
    kind_ = Kind::Address;
    key_ = reinterpret_cast<std::uintptr_t>(MostDerived(object));
  }

  // A reference to a destroyed object gives no target.
  template <class T>
  SchedulerTarget(const engine::Ref<T>& ref) : SchedulerTarget(ref.Get()) {}

  bool IsNone() const { return kind_ == Kind::None; }
  // True only for an engine object that has been destroyed since.
  bool IsDestroyed() const { return kind_ == Kind::EngineObject && !token_->alive; }
  // The engine object while it lives, otherwise nullptr.
  const engine::Object* EngineObject() const {
    return kind_ == Kind::EngineObject && token_->alive ? object_ : nullptr;
  }

  // The same object; none matches none, as cancelling by an empty target must reach empty-target tasks.
  bool operator==(const SchedulerTarget& other) const { return kind_ == other.kind_ && key_ == other.key_; }
  // Agrees with ==.
  std::size_t Hash() const {
    return std::hash<std::uint64_t>()(key_ * 4 + static_cast<std::uint64_t>(kind_));
  }

 private:
  enum class Kind : std::uint8_t { None, EngineObject, Address };

  template <class T>
  static const engine::Object* AsEngineObject(const T* object) {
    if constexpr (std::is_convertible_v<const T*, const engine::Object*>) {
      return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const engine::Object*>(object);
    } else {
      return nullptr;
    }
  }

  template <class T>
  static const void* MostDerived(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(object);
    } else {
      return object;
    }
  }

  Kind kind_ = Kind::None;
  std::uint64_t key_ = 0;                           // instance id or address
  std::shared_ptr<const engine::LifeToken> token_;  // engine objects only
  const engine::Object* object_ = nullptr;          // read only while token_ says alive
};

}  // namespace tapfit
