#pragma once
// Picks one of three animation variants when its object starts: the animator's integer parameter
// "AnimationNum" gets 1, 2 or 3 at random. Without an animator on the object nothing happens.

#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class AnimationRandomizer : public engine::Behaviour {
 public:
  static constexpr const char* kAnimationNumParameter = "AnimationNum";
  static constexpr int kFirstVariant = 1;
  static constexpr int kVariantCount = 3;

 protected:
  void Start() override;

 private:
  REFLECT_DERIVED(AnimationRandomizer, engine::Behaviour)
};

}  // namespace tapfit
