#include "engine/ui/detail/UILayout.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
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
  const auto* rect = UILayout::Find<RectTransform>(object);
  if (!rect) return {};
  return {rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(), rect->SizeDelta(), rect->Pivot()};
}

Vector2 ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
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

// The root canvas's placement: its rectangle in canvas units is the screen, centred on the screen's middle.
UILayout::Placement PlaceRoot(const Canvas& canvas) {
  const Vector2 screen = ScreenSize();
  const float factor = UILayout::RootScaleFactor(canvas);
  const Vector2 size = screen / factor;
  UILayout::Placement placement;
  placement.local = Rect(size * -0.5f, size);
  placement.scale = Vector2(factor, factor);
  placement.offset = screen * 0.5f;
  return placement;
}

// From the root canvas's object down to `object`, one level per call.
void PlaceBelow(const GameObject& root, const Canvas& canvas, const GameObject& object,
                UILayout::Placement& placement) {
  if (&object == &root) {
    placement = PlaceRoot(canvas);
    return;
  }
  UILayout::Placement parent;
  PlaceBelow(root, canvas, *object.GetTransform()->Parent()->GetGameObject(), parent);
  placement = PlaceChild(parent, object);
}

}  // namespace

bool UILayout::Place(const GameObject& object, Placement& placement, Canvas** nearest) {
  // One walk up finds both the nearest canvas and the root one (the topmost that is on).
  const GameObject* root = nullptr;
  const Canvas* rootCanvas = nullptr;
  bool nearestFound = false;
  if (nearest) *nearest = nullptr;
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    auto* canvas = Find<Canvas>(*t->GetGameObject());
    if (!canvas) continue;
    const bool on = canvas->IsActiveAndEnabled();
    if (nearest && !nearestFound) *nearest = on ? canvas : nullptr;
    nearestFound = true;
    if (!on) continue;
    root = t->GetGameObject();
    rootCanvas = canvas;
  }
  if (!root) return false;
  PlaceBelow(*root, *rootCanvas, object, placement);
  return true;
}

Rect UILayout::ToScreen(const Placement& placement) {
  const Vector2 a = placement.offset + Vector2::Scale(placement.scale, placement.local.Min());
  const Vector2 b = placement.offset + Vector2::Scale(placement.scale, placement.local.Max());
  // A negative scale mirrors the rectangle; it still covers the same pixels.
  return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Rect UILayout::ScreenRect(const GameObject& object) {
  Placement placement;
  return Place(object, placement) ? ToScreen(placement) : Rect::Zero();
}

Canvas* UILayout::NearestCanvas(const GameObject& object) {
  for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
    // A canvas switched off hides what is under it, even inside another canvas.
    if (auto* canvas = Find<Canvas>(*t->GetGameObject()))
      return canvas->IsActiveAndEnabled() ? canvas : nullptr;
  }
  return nullptr;
}

float UILayout::RootScaleFactor(const Canvas& root) {
  const auto* scaler = Find<CanvasScaler>(*root.GetGameObject());
  if (!scaler || !scaler->IsActiveAndEnabled()) return 1.0f;
  return scaler->ScaleFactorFor(ScreenSize());
}

}  // namespace engine
