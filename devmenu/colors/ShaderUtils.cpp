#include "devmenu/colors/ShaderUtils.h"

namespace tapfit {

std::unique_ptr<engine::Texture2D> ShaderUtils::GenerateTextureFromGradient(const engine::Gradient& gradient,
                                                                            int width, int height) {
  auto texture = std::make_unique<engine::Texture2D>(width, height, false);
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  texture->SetFilterMode(engine::FilterMode::Bilinear);
  texture->SetAnisoLevel(8);
  for (int x = 0; x < texture->Width(); ++x) {
    const engine::Color color =
        gradient.Evaluate(static_cast<float>(x) / static_cast<float>(texture->Width()));
    for (int y = 0; y < texture->Height(); ++y)
      texture->SetPixel(x, y, color);
  }
  texture->Apply(false);
  return texture;
}

}  // namespace tapfit
