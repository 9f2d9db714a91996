/*
 * Ranks elements by sorting order, then by instance id, and keeps each one listed with the input
 * module from its enabling to its disabling.
 */
#include "engine/ui/UIElement.h"

#include "engine/ui/UIInputModule.h"

namespace engine {

bool UIElement::IsAbove(const UIElement& other) const {
  if (sortingOrder != other.sortingOrder) return sortingOrder > other.sortingOrder;
  return GetInstanceID() > other.GetInstanceID();  // ids grow with creation
}

void UIElement::OnEnable() {
  UIInputModule::Instance().AddElement(this);
}

void UIElement::OnDisable() {
  if (UIInputModule* module = UIInputModule::Existing()) module->RemoveElement(this);
}

}  // namespace engine
