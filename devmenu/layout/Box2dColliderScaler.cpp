/*
 * Copies a rectangle's local size and centre into a collider, once on Awake and again at each
 * dimensions change.
 */
#include "devmenu/layout/Box2dColliderScaler.h"

namespace tapfit {

void Box2dColliderScaler::Awake() {
  Reset();
}

void Box2dColliderScaler::Reset() {
  // Only an empty reference is looked up, so one set in the editor stays.
  if (!rootTransform) rootTransform = GetComponent<engine::RectTransform>();
  if (!rootCollider) rootCollider = GetComponent<engine::BoxCollider2D>();
  Fit();
}

void Box2dColliderScaler::OnRectTransformDimensionsChange() {
  Fit();
}

void Box2dColliderScaler::Fit() const {
  const engine::RectTransform* rect = rootTransform.Get();
  engine::BoxCollider2D* collider = rootCollider.Get();
  if (!rect || !collider) return;
  const engine::Rect local = rect->LocalRect();
  collider->SetSize(local.Size());
  collider->SetOffset(local.Center());
}

}  // namespace tapfit
