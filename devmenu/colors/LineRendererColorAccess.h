#pragma once
// The colours of a line renderer: slot 0 its start colour ("StartColor"), slot 1 its end colour
// ("EndColor"), and its colour gradient.

#include "devmenu/colors/IColorAccess.h"

namespace tapfit {

class LineRendererColorAccess : public IColorAccess {
 public:
  bool IsGradientApplicable() const override { return true; }
  int ColorsCount() const override { return 2; }
  // The first colour becomes the start colour and a second the end colour; an empty list changes nothing.
  void SetColor(engine::Object* target, const std::vector<engine::Color>& colors) const override;
  std::optional<std::vector<engine::Color>> GetColor(engine::Object* target) const override;
  std::string GetColorFieldNameByIndex(int index) const override {
    return index == 0 ? "StartColor" : "EndColor";
  }
  void SetGradient(engine::Object* target, const engine::Gradient& gradient) const override;
  std::optional<engine::Gradient> GetGradient(engine::Object* target) const override;
};

}  // namespace tapfit
