/*
 * Reads single pixels out of an RGBA8 image and writes whole images as PNG files through stb.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include "engine/log/Log.h"

namespace engine {

Color32 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Widening to size_t before multiplying keeps large images from overflowing int. In a
  // 4-pixel-wide image, (1, 2) gives (2 * 4 + 1) * 4 = byte 36.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool WritePng(const std::filesystem::path& file, const Bitmap& image) {
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    Log::Error("WritePng: no pixels to write to " + file.string());
    return false;
  }
  // This error is not checked: a missing directory makes the write below fail, which is logged.
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    Log::Error("WritePng: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace engine
