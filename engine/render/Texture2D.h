#pragma once
// An image the renderer samples: width x height RGBA8 pixels, bottom row first. The graphics device
// uploads it on first use and again after SetPixels (Version).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Color32.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
REFLECT_ENUM(TextureWrapMode, Repeat, Clamp)

enum class FilterMode { Point, Bilinear, Trilinear };
REFLECT_ENUM(FilterMode, Point, Bilinear, Trilinear)

class Texture2D : public Object {
 public:
  Texture2D() = default;
  // A texture of that size, every pixel transparent black; a size below 1 is logged and made 1.
  Texture2D(int width, int height, std::string name = "Texture");

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const std::uint8_t> RawData() const { return pixels_; }

  // Coordinates outside the image read the nearest edge pixel, as sampling does.
  Color32 GetPixel(int x, int y) const;
  // A pixel outside the image is logged and nothing changes.
  void SetPixel(int x, int y, Color32 color);
  // Replaces every pixel: four bytes (r, g, b, a) a pixel, bottom row first. A buffer of the wrong
  // size is logged and ignored.
  bool SetPixels(std::span<const std::uint8_t> rgba);

  std::uint32_t Version() const { return version_; }

  // How the renderer samples it, and whether it keeps mipmaps (a strip of a gradient wants none).
  TextureWrapMode WrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  int AnisoLevel() const { return anisoLevel_; }
  void SetAnisoLevel(int level) { anisoLevel_ = level; }
  bool MipChain() const { return mipChain_; }
  void SetMipChain(bool on) { mipChain_ = on; }

 private:
  std::size_t Offset(int x, int y) const;

  int width_ = 1;
  int height_ = 1;
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(4, 0);
  std::uint32_t version_ = 1;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  FilterMode filterMode_ = FilterMode::Bilinear;
  int anisoLevel_ = 1;
  bool mipChain_ = true;
};

}  // namespace engine
