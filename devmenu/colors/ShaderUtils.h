#pragma once
// Texture helpers of the colour tools.

#include <memory>

#include "engine/math/Gradient.h"
#include "engine/render/Texture2D.h"

namespace tapfit {

class ShaderUtils {
 public:
  ShaderUtils() = delete;

  // A `width` x `height` strip of the gradient, left to right: column x shows the gradient at x / width
  // (so the last column is just short of 1), every row alike. No mipmaps, clamped, bilinear.
  static std::unique_ptr<engine::Texture2D> GenerateTextureFromGradient(const engine::Gradient& gradient,
                                                                        int width, int height);
};

}  // namespace tapfit
