#pragma once
// One prepared loading-screen image: its name in the settings and its size in pixels.

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/reflect/Reflect.h"

namespace tapfit {

struct SplashInfo {
  std::string splashName;
  std::int32_t width = 0;   // pixels
  std::int32_t height = 0;  // pixels

  // Long side over short side, so an image and its turned copy have the same ratio. Not a number for an
  // entry of size 0 x 0, infinite for one with a single side 0.
  float AspectRatio() const {
    return static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
  }

  REFLECT(SplashInfo, FIELD(splashName), FIELD(width), FIELD(height))
};

}  // namespace tapfit
