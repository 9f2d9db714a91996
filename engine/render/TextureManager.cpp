/*
 * Turns image files or encoded bytes into Texture2D objects that the caller owns. LoadTexture
 * strips the URL prefix, reads the whole file and hands the bytes to DecodeImage, which decodes
 * them to RGBA, flips the rows and copies them into a new texture. DecodeImage reports failure as
 * nullptr; LoadTexture answers a failed read or decode with a small transparent texture, so its
 * callers need no null check.
 */
#include "engine/render/TextureManager.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view kFilePrefix = "file://";

std::string_view WithoutFilePrefix(std::string_view path) {
  if (path.starts_with(kFilePrefix)) path.remove_prefix(kFilePrefix.size());
  return path;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overload reports a missing or unreachable path as false instead of throwing; a
  // directory is refused as well.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The decoder holds its pixels in its own allocation; this frees them however the copy ends.
struct DecodedPixels {
  stbi_uc* data = nullptr;
  ~DecodedPixels() { stbi_image_free(data); }
};

}  // namespace

std::unique_ptr<Texture2D> TextureManager::DecodeImage(std::span<const std::uint8_t> bytes,
                                                       std::string_view name) {
  // The decoder takes its length as an int, so a larger buffer has to be turned away before the
  // cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    Log::Error("TextureManager: \"" + std::string(name) + "\" holds no image data");
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 4 forces four channels whatever the file holds; rowBytes and SetPixels rely on that.
  DecodedPixels decoded{
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4)};
  if (!decoded.data) {
    Log::Error("TextureManager: \"" + std::string(name) + "\" is not a PNG or JPEG image (" +
               stbi_failure_reason() + ")");
    return nullptr;
  }
  auto texture = std::make_unique<Texture2D>(width, height, std::string(name));
  // Image files store the top row first; textures the bottom row first.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> flipped(rowBytes * static_cast<std::size_t>(height));
  for (int row = 0; row < height; ++row) {
    std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes,
                decoded.data + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  }
  texture->SetPixels(flipped);
  return texture;
}

std::unique_ptr<Texture2D> TextureManager::LoadTexture(std::string_view imagePath, bool doMipMaps) {
  const std::filesystem::path file(WithoutFilePrefix(imagePath));
  const std::string name = file.stem().string();
  if (doMipMaps) Log::Info("TextureManager: " + file.string() + " loads without mipmaps");
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
  if (!bytes) {
    Log::Error("TextureManager: cannot read " + file.string());
  } else if (std::unique_ptr<Texture2D> texture = DecodeImage(*bytes, file.string())) {
    // DecodeImage was given the full path so that its errors name the file; the finished texture
    // takes the short stem instead.
    texture->SetName(name);
    return texture;
  }
  return std::make_unique<Texture2D>(PlaceholderSize, PlaceholderSize, name);
}

}  // namespace engine
