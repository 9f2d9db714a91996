#pragma once
// Internal to the colour schemes: the accessor of a target kind with one colour ("Color") and no
// gradient. Set writes the first colour (transparent black for an empty list); get reads it.

#include "devmenu/colors/IColorAccess.h"

namespace tapfit {

// Owner declares the colour accessors (Target itself or a base of it).
template <class Target, class Owner, engine::Color (Owner::*Get)() const, void (Owner::*Set)(engine::Color)>
class SingleColorAccess : public IColorAccess {
 public:
  bool IsGradientApplicable() const override { return false; }
  int ColorsCount() const override { return 1; }
  void SetColor(engine::Object* target, const std::vector<engine::Color>& colors) const override {
    auto* typed = dynamic_cast<Target*>(target);
    if (typed) (typed->*Set)(colors.empty() ? engine::Color::Clear() : colors.front());
  }
  std::optional<std::vector<engine::Color>> GetColor(engine::Object* target) const override {
    auto* typed = dynamic_cast<Target*>(target);
    if (!typed) return std::nullopt;
    return std::vector<engine::Color>{(typed->*Get)()};
  }
  std::string GetColorFieldNameByIndex(int /*index*/) const override { return "Color"; }
  void SetGradient(engine::Object* /*target*/, const engine::Gradient& /*gradient*/) const override {}
  std::optional<engine::Gradient> GetGradient(engine::Object* /*target*/) const override {
    return std::nullopt;
  }
};

}  // namespace tapfit
