/*
 * Keeps an image as one flat byte array, four bytes a pixel, row after row. Reads clamp their
 * coordinates, while writes with a bad position or size are logged and refused, so the buffer
 * keeps its length. Each accepted write raises version_, by which a cached upload can tell that it
 * is stale.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::string name) : Object(std::move(name)) {
  if (width < 1 || height < 1) {
    Log::Warning("Texture2D \"" + Name() + "\": size " + std::to_string(width) + " x " +
                 std::to_string(height) + " made at least 1 x 1");
  }
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // Sized from the clamped members, not the arguments, so the buffer agrees with what Offset
  // computes.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

std::size_t Texture2D::Offset(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In an image 4 pixels wide, (1, 2) is pixel 2 * 4 + 1 = 9, so its red byte is at 36.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  const std::size_t i = Offset(x, y);
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::Warning("Texture2D \"" + Name() + "\": no pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                 ")");
    return;
  }
  const std::size_t i = Offset(x, y);
  pixels_[i] = color.r;
  pixels_[i + 1] = color.g;
  pixels_[i + 2] = color.b;
  pixels_[i + 3] = color.a;
  ++version_;
}

bool Texture2D::SetPixels(std::span<const std::uint8_t> rgba) {
  if (rgba.size() != pixels_.size()) {
    Log::Warning("Texture2D \"" + Name() + "\": " + std::to_string(rgba.size()) + " bytes for " +
                 std::to_string(pixels_.size()) + "; pixels kept");
    return false;
  }
  std::copy(rgba.begin(), rgba.end(), pixels_.begin());
  ++version_;
  return true;
}

}  // namespace engine
