#pragma once
// The colour of a UI text label (or a kind derived from it). Texts have no gradient: asking for one
// fails with NotImplementedError, so schemes leave the gradient out for kinds without one.

#include "devmenu/colors/detail/SingleColorAccess.h"
#include "engine/base/Errors.h"
#include "engine/ui/Text.h"

namespace tapfit {

class GlyphTextColorAccess
    : public SingleColorAccess<engine::Text, engine::Graphic, &engine::Graphic::GetColor,
                               &engine::Graphic::SetColor> {
 public:
  void SetGradient(engine::Object* /*target*/, const engine::Gradient& /*gradient*/) const override {
    throw engine::NotImplementedError("A text label has no colour gradient.");
  }
  std::optional<engine::Gradient> GetGradient(engine::Object* /*target*/) const override {
    throw engine::NotImplementedError("A text label has no colour gradient.");
  }
};

}  // namespace tapfit
