#pragma once
// Reads and writes the colours of one kind of target (an image, a line, a text, a material). A target of
// another kind is ignored by the setters and gives nothing to the getters.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace tapfit {

class IColorAccess {
 public:
  virtual ~IColorAccess() = default;

  virtual bool IsGradientApplicable() const = 0;
  virtual int ColorsCount() const = 0;
  virtual void SetColor(engine::Object* target, const std::vector<engine::Color>& colors) const = 0;
  // ColorsCount colours, or none for a target of another kind.
  virtual std::optional<std::vector<engine::Color>> GetColor(engine::Object* target) const = 0;
  virtual std::string GetColorFieldNameByIndex(int index) const = 0;
  virtual void SetGradient(engine::Object* target, const engine::Gradient& gradient) const = 0;
  virtual std::optional<engine::Gradient> GetGradient(engine::Object* target) const = 0;
};

}  // namespace tapfit
