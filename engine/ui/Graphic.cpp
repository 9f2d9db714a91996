/*
 * Adds a graphic to the UI input module while it is enabled, and leaves the finding of its canvas
 * and screen rectangle to UILayout, computed afresh on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
  return UILayout::NearestCanvas(*GetGameObject());
}

Rect Graphic::ScreenRect() const {
  return UILayout::ScreenRect(*GetGameObject());
}

void Graphic::OnEnable() {
  UIInputModule::Instance().AddGraphic(this);
}

void Graphic::OnDisable() {
  // With no module there is nothing to leave, so the disable does nothing.
  if (UIInputModule* module = UIInputModule::Existing()) module->RemoveGraphic(this);
}

}  // namespace engine
