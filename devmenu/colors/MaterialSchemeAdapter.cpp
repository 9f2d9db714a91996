/*
 * Ties colour slot i to entry i of shaderProperties for reading, writing and naming, on targets
 * that are materials.
 */
#include "devmenu/colors/MaterialSchemeAdapter.h"

#include "engine/render/Material.h"

namespace tapfit {

void MaterialSchemeAdapter::SetColor(engine::Object* target, const std::vector<engine::Color>& colors) const {
  auto* material = dynamic_cast<engine::Material*>(target);
  if (!material) return;
  // The shorter list sets the limit: with 3 properties and 2 colours, the third property keeps its
  // value.
  for (std::size_t i = 0; i < shaderProperties.size() && i < colors.size(); ++i)
    material->SetColor(shaderProperties[i], colors[i]);
}

std::optional<std::vector<engine::Color>> MaterialSchemeAdapter::GetColor(engine::Object* target) const {
  auto* material = dynamic_cast<engine::Material*>(target);
  if (!material) return std::nullopt;
  std::vector<engine::Color> colors;
  // Follows the list order, so the result can be passed back to SetColor unchanged.
  for (const std::string& property : shaderProperties)
    colors.push_back(material->GetColor(property));
  return colors;
}

std::string MaterialSchemeAdapter::GetColorFieldNameByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(shaderProperties.size())) return {};
  return shaderProperties[index];
}

}  // namespace tapfit
