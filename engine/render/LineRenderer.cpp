#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

// The key at the start (`atEnd` false) or the end of a sorted list, made at 0 or 1 when missing.
template <class Key>
Key& EndKey(std::vector<Key>& keys, bool atEnd) {
  if (keys.empty()) keys.push_back(Key{{}, atEnd ? 1.0f : 0.0f});
  return atEnd ? keys.back() : keys.front();
}

Gradient WithEnd(const Gradient& gradient, Color value, bool atEnd) {
  std::vector<GradientColorKey> colors = gradient.ColorKeys();
  std::vector<GradientAlphaKey> alphas = gradient.AlphaKeys();
  EndKey(colors, atEnd).color = Color(value.r, value.g, value.b, 1.0f);
  EndKey(alphas, atEnd).alpha = value.a;
  Gradient result = gradient;
  result.SetKeys(std::move(colors), std::move(alphas));
  return result;
}

}  // namespace

void LineRenderer::SetStartColor(Color value) {
  colorGradient = WithEnd(colorGradient, value, false);
}

void LineRenderer::SetEndColor(Color value) {
  colorGradient = WithEnd(colorGradient, value, true);
}

}  // namespace engine
