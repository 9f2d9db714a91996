/*
 * Separates taps from drags on one button by taking its click listener off while a drag runs and
 * putting it back at the end. Hiding only swaps the image's colour, and showing restores the
 * colour recorded in Awake.
 */
#include "devmenu/DraggableButton.h"

#include "engine/ui/RectTransform.h"

namespace tapfit {

void DraggableButton::Awake() {
  // Must run before the first HideImage, or the transparent colour would be recorded as the one to
  // restore.
  if (engine::Image* shown = GetImage()) imageStartColor = shown->GetColor();
  button = GetComponent<engine::Button>();
  if (engine::Button* control = button.Get()) control->OnClick().Add({this, &DraggableButton::Click});
}

void DraggableButton::OnDestroy() {
  if (engine::Button* control = button.Get()) control->OnClick().Remove({this, &DraggableButton::Click});
}

engine::Image* DraggableButton::GetImage() {
  // Looked up on first need and then kept, so it also works before Awake.
  if (!image) image = GetComponent<engine::Image>();
  return image.Get();
}

void DraggableButton::HideImage() {
  if (engine::Image* shown = GetImage()) shown->SetColor(engine::Color::Clear());
}

void DraggableButton::ShowImage() {
  if (engine::Image* shown = GetImage()) shown->SetColor(imageStartColor);
}

void DraggableButton::OnDrag(const engine::PointerEventData& eventData) {
  // UI elements are placed by their rectangles, not by world positions: the pivot goes under the pointer.
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->MovePivotTo(eventData.position);
  if (engine::Button* control = button.Get()) control->OnClick().Remove({this, &DraggableButton::Click});
}

void DraggableButton::OnEndDrag(const engine::PointerEventData& /*eventData*/) {
  if (engine::Button* control = button.Get()) {
    // If the drag ends without a preceding OnDrag, the listener is still attached, and adding
    // alone would double each click.
    control->OnClick().Remove({this, &DraggableButton::Click});  // never twice
    control->OnClick().Add({this, &DraggableButton::Click});
  }
}

}  // namespace tapfit
