/*
 * Turns the height of each drag event into the panel's lower anchor, keeping the anchor's x as it
 * was.
 */
#include "devmenu/layout/AnchorResizeHandle.h"

#include "engine/app/Screen.h"

namespace tapfit {

void AnchorResizeHandle::Awake() {
  ownRectTransform = GetComponent<engine::RectTransform>();
}

void AnchorResizeHandle::OnDrag(const engine::PointerEventData& eventData) {
  engine::RectTransform* panel = RectTransform.Get();
  const int height = engine::Screen::Height();
  if (!panel || height <= 0) return;
  // A finger at y 600 on a screen 2400 high gives 0.25.
  panel->SetAnchorMin(
      engine::Vector2(panel->AnchorMin().x, eventData.position.y / static_cast<float>(height)));
}

}  // namespace tapfit
