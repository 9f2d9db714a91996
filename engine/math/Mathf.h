#pragma once
// Float maths for game code: constants, clamps, interpolation, angles and rounding.
// Angles are in degrees unless a function says radians (the trigonometric ones take radians).

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float (a denormal, 1.401298e-45).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  // The smallest positive normal float (1.175494e-38).
  static constexpr float MinNormal = std::numeric_limits<float>::min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float v) { return std::fabs(v); }
  static int Abs(int v) { return v < 0 ? -v : v; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }

  static float Clamp(float v, float min, float max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
  }
  static int Clamp(int v, int min, int max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
  }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where `v` lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  // Equal within a relative tolerance, with a floor so values near zero compare sanely.
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

  static float Sqrt(float v) { return std::sqrt(v); }
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log(float v, float base) { return std::log(v) / std::log(base); }
  static float Log10(float v) { return std::log10(v); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }

  // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static float Round(float v) {
    float r = std::round(v);  // halves away from zero
    if (Abs(v - std::trunc(v)) == 0.5f) r = 2.0f * std::round(v * 0.5f);
    return r;
  }
  // The int conversions saturate at the int range and map NaN to 0 rather than overflow.
  static int FloorToInt(float v) { return ToInt(Floor(v)); }
  static int CeilToInt(float v) { return ToInt(Ceil(v)); }
  static int RoundToInt(float v) { return ToInt(Round(v)); }

  // t wrapped into [0, length).
  static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
  // t bounced back and forth between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  // Shortest signed difference between two angles, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  // Hermite ease between from and to, t clamped to [0, 1].
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards target, reaching it in roughly smoothTime seconds.
  // The delta is explicit because the maths layer does not read the engine clock.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float deltaTime, float maxSpeed = Infinity);

  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
  // The smallest power of two >= v (1 for v <= 1); 0 when none fits in an int (v > 2^30).
  static int NextPowerOfTwo(int v);

  // sRGB transfer function, per channel.
  static float GammaToLinearSpace(float v);
  static float LinearToGammaSpace(float v);

 private:
  static int ToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
};

}  // namespace engine
