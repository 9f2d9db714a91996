#pragma once
// What a tween belongs to, for the by-target operations (pause, kill, restart): an engine object, an
// arbitrary id for things outside the object model, or nothing. An object target is held through its
// life token, so once the object is destroyed its tweens stop quietly instead of calling into it.

#include <cstdint>
#include <memory>

#include "engine/base/Object.h"

namespace engine {

class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(const Object* object) {
    if (!object) return;
    kind_ = Kind::Object;
    key_ = static_cast<std::uint64_t>(object->GetInstanceID());
    token_ = object->Token();
  }
  TweenTarget(const Object& object) : TweenTarget(&object) {}

  // A target outside the object model, named by a number or by an address the caller owns.
  static TweenTarget Id(std::uint64_t id) { return TweenTarget(Kind::Id, id); }
  static TweenTarget Pointer(const void* address) {
    return address ? TweenTarget(Kind::Id, reinterpret_cast<std::uintptr_t>(address)) : TweenTarget();
  }

  bool IsNone() const { return kind_ == Kind::None; }
  // False only for an object target whose object has been destroyed.
  bool Alive() const { return kind_ != Kind::Object || token_->alive; }

  // Same object or same id; nothing matches an empty target.
  bool Matches(const TweenTarget& other) const {
    return kind_ != Kind::None && kind_ == other.kind_ && key_ == other.key_;
  }

 private:
  enum class Kind : std::uint8_t { None, Object, Id };

  TweenTarget(Kind kind, std::uint64_t key) : kind_(kind), key_(key) {}

  Kind kind_ = Kind::None;
  std::uint64_t key_ = 0;
  std::shared_ptr<const LifeToken> token_;  // set for object targets
};

}  // namespace engine
