#pragma once
// A colour accessor authored as a settings asset, for target kinds without a built-in accessor
// (materials). The base answers one slot "Color" and reads and writes nothing.

#include "devmenu/colors/IColorAccess.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/ScriptableObject.h"

namespace tapfit {

class SchemeAdapter : public engine::ScriptableObject, public IColorAccess {
 public:
  bool IsGradientApplicable() const override { return false; }
  int ColorsCount() const override { return 1; }
  void SetColor(engine::Object* /*target*/, const std::vector<engine::Color>& /*colors*/) const override {}
  std::optional<std::vector<engine::Color>> GetColor(engine::Object* /*target*/) const override {
    return std::nullopt;
  }
  std::string GetColorFieldNameByIndex(int /*index*/) const override { return "Color"; }
  void SetGradient(engine::Object* /*target*/, const engine::Gradient& /*gradient*/) const override {}
  std::optional<engine::Gradient> GetGradient(engine::Object* /*target*/) const override {
    return std::nullopt;
  }

  REFLECT_DERIVED(SchemeAdapter, engine::ScriptableObject)
};

}  // namespace tapfit
