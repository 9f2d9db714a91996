#pragma once
// Ease kinds and their curves. A curve maps a tween's progress (0..1) to the fraction of the way from
// the start value to the end value; every curve gives 0 at 0 and 1 at 1, and Back and Elastic leave
// 0..1 on the way. The curves are a table indexed by kind: a new kind is one enumerator and one row.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace engine {

// clang-format off
enum class Ease : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
REFLECT_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
             InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
             InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
             InOutElastic, InBounce, OutBounce, InOutBounce)

using EaseFunction = float (*)(float t);

class Easing {
 public:
  Easing() = delete;

  static constexpr int KindCount = static_cast<int>(Ease::InOutBounce) + 1;

  // The curve of `ease`; a value outside the enumeration (a bad cast from data) gets Linear.
  static EaseFunction Function(Ease ease);
  static float Evaluate(Ease ease, float t) { return Function(ease)(t); }
};

}  // namespace engine
