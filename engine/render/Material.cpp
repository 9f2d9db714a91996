/*
 * Looks up and stores a material's named colours, and forwards pass selection to the current
 * pipeline's device.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderPipeline.h"

namespace engine {

Color Material::GetColor(std::string_view property) const {
  auto it = colors.find(property);
  return it == colors.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
  colors.insert_or_assign(std::string(property), value);
}

bool Material::SetPass(int pass) const {
  RenderPipeline* pipeline = RenderPipeline::Current();
  // Outside an open frame the device is not touched, and the caller gets false.
  if (!pipeline || !pipeline->FrameOpen()) return false;
  return pipeline->Device().SetPass(*this, pass);
}

}  // namespace engine
