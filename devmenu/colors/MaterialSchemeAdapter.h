#pragma once
// The accessor of materials: one colour slot per named colour property (shaderProperties, authored).

#include <string>
#include <vector>

#include "devmenu/colors/SchemeAdapter.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class MaterialSchemeAdapter : public SchemeAdapter {
 public:
  const std::vector<std::string>& ShaderProperties() const { return shaderProperties; }
  void SetShaderProperties(std::vector<std::string> names) { shaderProperties = std::move(names); }

  int ColorsCount() const override { return static_cast<int>(shaderProperties.size()); }
  void SetColor(engine::Object* target, const std::vector<engine::Color>& colors) const override;
  std::optional<std::vector<engine::Color>> GetColor(engine::Object* target) const override;
  // The property name, or the empty string outside the list.
  std::string GetColorFieldNameByIndex(int index) const override;

 private:
  std::vector<std::string> shaderProperties;

  REFLECT_DERIVED(MaterialSchemeAdapter, SchemeAdapter, FIELD(shaderProperties, attr::SerializeField))
};

}  // namespace tapfit
