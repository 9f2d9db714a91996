/*
 * Rolls the variant once, in Start, and does not touch the parameter again.
 */
#include "game/scene/AnimationRandomizer.h"

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"

namespace tapfit {

void AnimationRandomizer::Start() {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator) return;
  // The upper bound, 1 + 3 = 4, is exclusive.
  animator->SetInteger(kAnimationNumParameter,
                       engine::Random::Range(kFirstVariant, kFirstVariant + kVariantCount));
}

}  // namespace tapfit
