/*
 * Turns a screen size into pixels per canvas unit, either fixed or from the width and height
 * ratios to the reference resolution. Unusable input gives 1 and a warning, once per scaler.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    if (scaleFactor > 0.0f && std::isfinite(scaleFactor)) return scaleFactor;
    WarnOnce("a scale factor that is not positive");
    return 1.0f;
  }
  // The comparisons are negated so that a NaN size also ends here.
  if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) ||
      !(screenSize.x > 0.0f && screenSize.y > 0.0f)) {
    WarnOnce("a reference resolution or screen without size");
    return 1.0f;
  }
  const float widthRatio = screenSize.x / referenceResolution.x;
  const float heightRatio = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blended in log space, so equal steps of the match move the factor by equal ratios.
  const float match = Mathf::Clamp01(matchWidthOrHeight);
  // With ratios 1 and 4 and a match of 0.5, the logs 0 and 2 blend to 1, giving a factor of 2; a
  // linear blend would give 2.5.
  return std::exp2(Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), match));
}

void CanvasScaler::WarnOnce(const char* problem) const {
  if (warned_) return;
  warned_ = true;
  Log::Warning(std::string("CanvasScaler: ") + problem + "; one pixel per unit is used.", this);
}

}  // namespace engine
