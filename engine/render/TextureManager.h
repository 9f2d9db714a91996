#pragma once
// Textures read from image files (PNG, JPEG) in the application's data folders.
//
//   std::unique_ptr<Texture2D> texture = TextureManager::LoadTexture("file:///data/Loader/a.png", false);

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace engine {

class TextureManager {
 public:
  TextureManager() = delete;

  // Side of the texture a load starts from, and what a failed load leaves.
  static constexpr int PlaceholderSize = 4;

  // A new texture holding the image at `imagePath` (a file path, or one with the "file://" prefix),
  // at the image's size. A file that is missing or does not decode is logged, naming it, and leaves a
  // PlaceholderSize x PlaceholderSize transparent texture. The renderer samples a single level, so
  // `doMipMaps` builds nothing; asking for it is noted in the log.
  static std::unique_ptr<Texture2D> LoadTexture(std::string_view imagePath, bool doMipMaps);

  // A texture named `name` holding the PNG or JPEG image in `bytes`, or nullptr (logged, naming
  // `name`) when they do not decode.
  static std::unique_ptr<Texture2D> DecodeImage(std::span<const std::uint8_t> bytes, std::string_view name);
};

}  // namespace engine
