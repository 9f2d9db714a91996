#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
  if (colorKeys.empty()) return Color::White();
  const float t = std::clamp(time, 0.0f, 1.0f);
  if (t <= colorKeys.front().time) return colorKeys.front().color;
  for (std::size_t i = 1; i < colorKeys.size(); ++i) {
    const GradientColorKey& a = colorKeys[i - 1];
    const GradientColorKey& b = colorKeys[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
  }
  return colorKeys.back().color;
}

void Gradient::SetKeys(std::vector<GradientColorKey> keys) {
  for (GradientColorKey& key : keys)
    key.time = std::clamp(key.time, 0.0f, 1.0f);
  std::stable_sort(keys.begin(), keys.end(),
                   [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
  colorKeys = std::move(keys);
}

Color LineRenderer::StartColor() const {
  return colorGradient.ColorKeys().empty() ? Color::White() : colorGradient.ColorKeys().front().color;
}

Color LineRenderer::EndColor() const {
  return colorGradient.ColorKeys().empty() ? Color::White() : colorGradient.ColorKeys().back().color;
}

void LineRenderer::SetStartColor(Color color) {
  std::vector<GradientColorKey> keys = colorGradient.ColorKeys();
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {color, 0});
  keys.front().color = color;
  if (keys.size() == 1) keys.push_back({color, 1});
  colorGradient.SetKeys(std::move(keys));
}

void LineRenderer::SetEndColor(Color color) {
  std::vector<GradientColorKey> keys = colorGradient.ColorKeys();
  if (keys.empty() || keys.back().time < 1) keys.push_back({color, 1});
  keys.back().color = color;
  if (keys.size() == 1) keys.insert(keys.begin(), {color, 0});
  colorGradient.SetKeys(std::move(keys));
}

}  // namespace engine
