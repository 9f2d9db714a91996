/*
 * Computes the easing curves as stateless functions of progress and hands out pointers to them
 * from a table. Out curves are In curves turned about the centre, and InOut curves join a
 * half-size copy of each at 0.5. The table's order must match the enumeration: the assertion
 * compares only the number of rows, so two swapped rows would compile and give the wrong curves.
 * Most curves do not clamp their input, so progress should stay within 0..1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of the Back curves, about 10 %
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;  // one wobble every 0.3 of the run
// The InOut curve multiplies t by 20, so one wobble takes 4.5 / 20 = 0.225 of the run.
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Power(float t, int n) {
  float result = 1.0f;
  for (int i = 0; i < n; ++i)
    result *= t;
  return result;
}

template <int N>
float InPower(float t) {
  return Power(t, N);
}
template <int N>
float OutPower(float t) {
  // At t = 0.5 with N = 2 this is 1 - 0.25 = 0.75, where the In curve gives 0.25.
  return 1.0f - Power(1.0f - t, N);
}
template <int N>
float InOutPower(float t) {
  // The factor 2^(N-1) brings the first half to exactly 0.5 at the middle, where the second half
  // takes over. With N = 2, t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? Power(2.0f, N - 1) * Power(t, N) : 1.0f - Power(-2.0f * t + 2.0f, N) / 2.0f;
}

float Linear(float t) {
  return t;
}

float InSine(float t) {
  return 1.0f - std::cos(t * kPi / 2.0f);
}
float OutSine(float t) {
  return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t) {
  return -(std::cos(kPi * t) - 1.0f) / 2.0f;
}

float InExpo(float t) {
  // The power is still 2^-10, about 0.001, at t = 0, so the start is pinned to 0 to avoid a small
  // jump.
  return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
  return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
}

float InCirc(float t) {
  // Past 1 the value under the root turns negative and the result is NaN; the other Circ curves
  // have the same kind of limit.
  return 1.0f - std::sqrt(1.0f - t * t);
}
float OutCirc(float t) {
  return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
}
float InOutCirc(float t) {
  const float u = 2.0f * t;
  return t < 0.5f ? (1.0f - std::sqrt(1.0f - u * u)) / 2.0f
                  : (std::sqrt(1.0f - (2.0f - u) * (2.0f - u)) + 1.0f) / 2.0f;
}

float InBack(float t) {
  // The square term wins at first, so the result stays below 0 until t is about 0.63, then climbs
  // to 1.
  return (kBack + 1.0f) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
  const float u = t - 1.0f;
  return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
  const float u = 2.0f * t;
  return t < 0.5f ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                  : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
}

float InElastic(float t) {
  // The wave leaves about -0.0005 at t = 0, so the ends are returned exactly.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
}
float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOut);
  return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * wave) / 2.0f
                  : (std::exp2(-20.0f * t + 10.0f) * wave) / 2.0f + 1.0f;
}

// Four arcs of one parabola, each shifted to its own lowest point and raised to 0, 0.75, 0.9375 or
// 0.984375. They meet at 1, because n is d squared. For t = 0.5 the second arc applies: t becomes
// about -0.045, and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
  return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

// One row per Ease enumerator, in enumeration order.
// clang-format off
constexpr EaseFunction kCurves[] = {
    Linear,
    InSine, OutSine, InOutSine,
    InPower<2>, OutPower<2>, InOutPower<2>,
    InPower<3>, OutPower<3>, InOutPower<3>,
    InPower<4>, OutPower<4>, InOutPower<4>,
    InPower<5>, OutPower<5>, InOutPower<5>,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
static_assert(std::size(kCurves) == Easing::KindCount, "one curve per ease kind");

}  // namespace

EaseFunction Easing::Function(Ease ease) {
  const auto index = static_cast<unsigned>(ease);
  // The fallback is a real curve, so Evaluate can call the result without a null test.
  return index < std::size(kCurves) ? kCurves[index] : kCurves[0];
}

}  // namespace engine
