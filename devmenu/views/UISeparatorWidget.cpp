/*
 * Writes the caption if a text is set; there is no subscription to undo.
 */
#include "devmenu/views/UISeparatorWidget.h"

namespace tapfit {

void UISeparatorWidget::Init(const std::string& labelText) {
  if (engine::Text* caption = label.Get()) caption->SetText(labelText);
}

void UISeparatorWidget::OnDestroy() {}

}  // namespace tapfit
