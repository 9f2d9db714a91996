/*
 * Reads and writes the two end colours and the gradient of a line renderer. Each access casts the
 * target first, so null or an object of another kind is skipped by the setters and gives nullopt
 * from the getters.
 */
#include "devmenu/colors/LineRendererColorAccess.h"

#include "engine/render/LineRenderer.h"

namespace tapfit {

void LineRendererColorAccess::SetColor(engine::Object* target,
                                       const std::vector<engine::Color>& colors) const {
  auto* line = dynamic_cast<engine::LineRenderer*>(target);
  if (!line || colors.empty()) return;
  line->SetStartColor(colors[0]);
  // A list of one colour leaves the end colour as it was, and entries past the second are ignored.
  if (colors.size() > 1) line->SetEndColor(colors[1]);
}

std::optional<std::vector<engine::Color>> LineRendererColorAccess::GetColor(engine::Object* target) const {
  auto* line = dynamic_cast<engine::LineRenderer*>(target);
  if (!line) return std::nullopt;
  return std::vector<engine::Color>{line->StartColor(), line->EndColor()};
}

void LineRendererColorAccess::SetGradient(engine::Object* target, const engine::Gradient& gradient) const {
  if (auto* line = dynamic_cast<engine::LineRenderer*>(target)) line->SetColorGradient(gradient);
}

std::optional<engine::Gradient> LineRendererColorAccess::GetGradient(engine::Object* target) const {
  auto* line = dynamic_cast<engine::LineRenderer*>(target);
  if (!line) return std::nullopt;
  return line->ColorGradient();
}

}  // namespace tapfit
