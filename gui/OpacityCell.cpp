/*
 * Fades graphics against one baseline alpha per graphic: Initialize stores it, and ApplyValue
 * scales it by the factor and writes the result to the colour.
 */
#include "gui/OpacityCell.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "foundation/debug/CustomDebug.h"
#include "gui/detail/ActiveComponents.h"

namespace tapfit {

void OpacityCell::FillAffectedGraphics(engine::Transform* parent) {
  if (!parent) parent = GetTransform();
  const std::vector<engine::Graphic*> found =
      detail::ActiveComponentsInChildren<engine::Graphic>(*parent->GetGameObject());
  // Replaces the whole list, so entries set by hand are lost.
  affectedGraphics.assign(found.begin(), found.end());
}

void OpacityCell::Initialize() {
  // Without this, a second call would keep the old alphas and log the graphics as listed twice.
  initialOpacityValue.clear();
  for (const engine::Ref<engine::Graphic>& ref : affectedGraphics) {
    engine::Graphic* graphic = ref.Get();
    if (!graphic) continue;
    if (!initialOpacityValue.emplace(graphic->GetInstanceID(), graphic->GetColor().a).second)
      CustomDebug::LogError("OpacityCell " + Name() + ": graphic " + graphic->Name() + " is listed twice",
                            this);
  }
}

void OpacityCell::ApplyValue(float factor) {
  const float t = engine::Mathf::Clamp01(factor);
  for (const engine::Ref<engine::Graphic>& ref : affectedGraphics) {
    engine::Graphic* graphic = ref.Get();
    if (!graphic) continue;
    engine::Color color = graphic->GetColor();
    // An existing entry is left untouched, so alphas written by earlier calls do not replace it.
    auto [entry, added] = initialOpacityValue.try_emplace(graphic->GetInstanceID(), color.a);
    if (added)
      CustomDebug::LogWarning("OpacityCell " + Name() + ": graphic " + graphic->Name() +
                                  " was added after initialisation; its alpha now is taken as its full one",
                              this);
    // Starts from the baseline, not the current alpha, so repeated calls do not compound: 0.8 at
    // factor 0.5 stays 0.4.
    color.a = engine::Mathf::Lerp(0.0f, entry->second, t);
    graphic->SetColor(color);
  }
}

}  // namespace tapfit
