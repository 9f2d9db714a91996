/*
 * Samples a gradient once per column into an RGBA byte buffer and hands it to a new texture, which
 * the caller owns.
 */
#include "devmenu/colors/ShaderUtils.h"

#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"

namespace tapfit {

std::unique_ptr<engine::Texture2D> ShaderUtils::GenerateTextureFromGradient(const engine::Gradient& gradient,
                                                                            int width, int height) {
  auto texture = std::make_unique<engine::Texture2D>(width, height, "Gradient");
  texture->SetMipChain(false);
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  texture->SetFilterMode(engine::FilterMode::Bilinear);
  texture->SetAnisoLevel(8);
  // Read back from the texture, so the buffer matches the size it really has.
  const int columns = texture->Width();
  const int rows = texture->Height();
  // Written in one go, so the renderer uploads the strip once.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) * 4);
  for (int x = 0; x < columns; ++x) {
    // The casts avoid integer division, which would give 0 for every column. With 256 columns, x =
    // 128 samples at 0.5.
    const engine::Color32 color(gradient.Evaluate(static_cast<float>(x) / static_cast<float>(columns)));
    for (int y = 0; y < rows; ++y) {
      // Row by row, four bytes a pixel: with 256 columns, x = 3 and y = 2 start at (512 + 3) * 4 =
      // 2060.
      const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + x) * 4;
      pixels[at] = color.r;
      pixels[at + 1] = color.g;
      pixels[at + 2] = color.b;
      pixels[at + 3] = color.a;
    }
  }
  texture->SetPixels(pixels);
  return texture;
}

}  // namespace tapfit
