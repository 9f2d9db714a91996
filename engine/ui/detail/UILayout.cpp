#include "engine/ui/detail/UILayout.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// An object without a RectTransform lays out as one that fills its parent.
struct Layout {
  Vector2 anchorMin{0.0f, 0.0f};
  Vector2 anchorMax{1.0f, 1.0f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
  Vector2 pivot{0.5f, 0.5f};
};

Layout LayoutOf(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  if (!rect) return {};
  return {rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(), rect->SizeDelta(), rect->Pivot()};
}

Canvas* EnabledCanvasOn(const GameObject& object) {
  auto* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

// The child's placement inside its parent's: the anchors pick a region of the parent's rectangle, the
// size delta grows it, the pivot sits at the anchors' reference point moved by the anchored position and
// the transform's local position, and the local scale scales everything about the pivot.
UILayout::Placement PlaceChild(const UILayout::Placement& parent, const GameObject& child) {
  const Layout layout = LayoutOf(child);
  const Transform& transform = *child.GetTransform();
  const Vector2 parentMin = parent.local.Min();
  const Vector2 parentSize = parent.local.Size();
  const Vector2 anchorsMin = parentMin + Vector2::Scale(parentSize, layout.anchorMin);
  const Vector2 anchorsMax = parentMin + Vector2::Scale(parentSize, layout.anchorMax);
  const Vector2 size = anchorsMax - anchorsMin + layout.sizeDelta;
  const Vector3 localPosition = transform.LocalPosition();
  const Vector2 pivotInParent = anchorsMin + Vector2::Scale(anchorsMax - anchorsMin, layout.pivot) +
                                layout.anchoredPosition + Vector2(localPosition.x, localPosition.y);
  const Vector3 localScale = transform.LocalScale();

  UILayout::Placement placement;
  placement.local = Rect(-Vector2::Scale(size, layout.pivot), size);
  placement.scale = Vector2::Scale(parent.scale, Vector2(localScale.x, localScale.y));
  placement.offset = parent.offset + Vector2::Scale(parent.scale, pivotInParent);
  return placement;
}

}  // namespace

bool UILayout::Place(const GameObject& object, Placement& placement) {
  if (Canvas* canvas = EnabledCanvasOn(object); canvas && canvas->IsRootCanvas()) {
    // The root canvas is the screen: its rectangle in canvas units, centred on the screen's middle.
    const Vector2 size = canvas->CanvasSize();
    const float factor = canvas->ScaleFactor();
    placement.local = Rect(size * -0.5f, size);
    placement.scale = Vector2(factor, factor);
    placement.offset = size * (0.5f * factor);
    return true;
  }
  const Transform* parent = object.GetTransform()->Parent();
  if (!parent) return false;
  Placement parentPlacement;
  if (!Place(*parent->GetGameObject(), parentPlacement)) return false;
  placement = PlaceChild(parentPlacement, object);
  return true;
}

Rect UILayout::ScreenRect(const GameObject& object) {
  Placement placement;
  if (!Place(object, placement)) return Rect::Zero();
  const Vector2 a = placement.offset + Vector2::Scale(placement.scale, placement.local.Min());
  const Vector2 b = placement.offset + Vector2::Scale(placement.scale, placement.local.Max());
  // A negative scale mirrors the rectangle; it still covers the same pixels.
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Canvas* UILayout::NearestCanvas(const GameObject& object) {
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    // A canvas switched off hides what is under it, even inside another canvas.
    if (auto* canvas = t->GetGameObject()->GetComponent<Canvas>())
      return canvas->IsActiveAndEnabled() ? canvas : nullptr;
  }
  return nullptr;
}

}  // namespace engine
