#pragma once
// Pixels read back from a frame (a bitmap): width x height RGBA8, top row first (the order image files use).

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  // (0, 0) is the top-left pixel; outside the image reads transparent black.
  Color32 At(int x, int y) const;
};

// Writes a PNG; false (logged, naming the file) when the image is empty or the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Bitmap& image);

}  // namespace engine
