#include "engine/math/RandomSource.h"

namespace engine {

namespace {

uint32_t RotateLeft(uint32_t v, int k) {
  return (v << k) | (v >> (32 - k));
}

// Spreads a seed over the whole state, so nearby seeds give unrelated streams.
uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomSource::Seed(int seed) {
  uint64_t mix = static_cast<uint32_t>(seed);
  uint64_t a = SplitMix64(mix);
  uint64_t b = SplitMix64(mix);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  s_[3] = static_cast<uint32_t>(b >> 32);
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the one state xoshiro cannot leave
}

void RandomSource::SetState(const State& state) {
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
    Seed(kDefaultSeed);
    return;
  }
  for (int i = 0; i < 4; ++i)
    s_[i] = state.s[i];
}

uint32_t RandomSource::NextUInt() {
  uint32_t result = RotateLeft(s_[1] * 5u, 7) * 9u;
  uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 11);
  return result;
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-and-reject: maps 32 random bits onto [0, span) with no modulo bias.
  uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
  uint32_t low = static_cast<uint32_t>(product);
  if (low < span) {
    uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float RandomSource::Value() {
  // 24 bits, the float mantissa, over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
  float v = minInclusive + (maxInclusive - minInclusive) * Value();
  float lo = Mathf::Min(minInclusive, maxInclusive);
  float hi = Mathf::Max(minInclusive, maxInclusive);
  return Mathf::Clamp(v, lo, hi);  // rounding must not step outside the bounds
}

// Rejection sampling keeps the samples uniform and uses no trigonometry, so streams match everywhere.
Vector2 RandomSource::InsideUnitCircle() {
  for (;;) {
    Vector2 p(SignedValue(), SignedValue());
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomSource::InsideUnitSphere() {
  for (;;) {
    Vector3 p(SignedValue(), SignedValue(), SignedValue());
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 RandomSource::OnUnitSphere() {
  for (;;) {
    Vector3 p(SignedValue(), SignedValue(), SignedValue());
    float sqr = p.SqrMagnitude();
    if (sqr > 1e-4f && sqr <= 1.0f) return p / Mathf::Sqrt(sqr);
  }
}

Quaternion RandomSource::RotationUniform() {
  // Uniform points on the 4D unit sphere are uniform rotations.
  for (;;) {
    Quaternion q(SignedValue(), SignedValue(), SignedValue(), SignedValue());
    float sqr = Quaternion::Dot(q, q);
    if (sqr > 1e-4f && sqr <= 1.0f) return Quaternion::Normalize(q);
  }
}

Color RandomSource::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                             float valueMin, float valueMax, float alphaMin, float alphaMax) {
  float h = Mathf::LerpUnclamped(hueMin, hueMax, Value());
  float s = Mathf::LerpUnclamped(saturationMin, saturationMax, Value());
  float v = Mathf::LerpUnclamped(valueMin, valueMax, Value());
  Color c = Color::HSVToRGB(h, s, v, true);
  c.a = Mathf::LerpUnclamped(alphaMin, alphaMax, Value());
  return c;
}

}  // namespace engine
