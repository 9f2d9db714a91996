/*
 * Keeps colour keys and alpha keys as two independent lists and samples each at the same time.
 * SetKeys clamps and sorts them, and Sample depends on that order.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

template <class Key>
void Sort(std::vector<Key>& keys) {
  for (Key& key : keys)
    key.time = Mathf::Clamp01(key.time);
  // Stable, so keys sharing a time stay in the caller's order; two keys at 0.5 make a hard step
  // there, the first ending the left side and the second starting the right.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The keys' value at `time`, through `value(key)`, blended or held.
template <class Key, class T, class Value, class Lerp>
T Sample(const std::vector<Key>& keys, float time, GradientMode mode, T none, Value value, Lerp lerp) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& next = keys[i];
    if (time > next.time) continue;
    const Key& previous = keys[i - 1];
    // Fixed takes the key ahead: with keys at 0 and 0.5, time 0.2 reads the one at 0.5.
    if (mode == GradientMode::Fixed) return value(next);
    const float span = next.time - previous.time;
    // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25.
    const float t = span > 0.0f ? (time - previous.time) / span : 1.0f;
    return lerp(value(previous), value(next), t);
  }
  return value(keys.back());
}

}  // namespace

Gradient::Gradient()
    : colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}}, alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  Sort(colors);
  Sort(alphas);
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
  time = Mathf::Clamp01(time);
  const Color rgb = Sample(
      colorKeys, time, mode, Color::White(), [](const GradientColorKey& key) { return key.color; },
      [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
  const float alpha = Sample(
      alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
      [](float a, float b, float t) { return a + (b - a) * t; });
  return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace engine
