#pragma once
// Where a UI element sits inside its parent's rectangle: anchors (fractions of the parent rectangle the
// element's edges hold to), a pivot (the element's own origin, as a fraction of its size), a size delta
// (how much larger than its anchors the element is) and an anchored position (the pivot's offset from
// the anchors' reference point). With equal anchors the element has a fixed size; with spread anchors
// it stretches with its parent, and the offsets are the distances of its edges from the anchors.
//
// The transform of the same object adds to this layout: its local position moves the rectangle on top
// of the anchored position (animation offsets use it), and its local scale scales the rectangle about
// the pivot, for the element and everything under it. Rotation is not applied: rectangles stay upright.
// An object under a canvas without a RectTransform fills its parent.
//
// The rectangle on screen is computed from the parent chain up to the root canvas, whose rectangle is
// the screen in canvas units (Canvas, CanvasScaler).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vector2 value) { anchorMin = value; }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vector2 value) { anchorMax = value; }
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value) { pivot = value; }
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value) { sizeDelta = value; }
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }

  // The lower-left and upper-right corners' offsets from the lower-left and upper-right anchors. Setting
  // one moves that corner only: the opposite corner stays where it is.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in its own space, the pivot at the origin, in canvas units (before scale).
  engine::Rect LocalRect() const;
  // The rectangle on screen, in pixels with the origin at the lower-left corner; empty (zero) when the
  // object is under no active canvas.
  engine::Rect ScreenRect() const;

  // Moves the rectangle, through its anchored position, so that its pivot lies at `screenPosition` (pixels,
  // origin lower-left). Nothing happens when the object is under no active canvas.
  void MovePivotTo(Vector2 screenPosition);

  // The nearest canvas on this object or above it; nullptr when there is none or it is off.
  Canvas* GetCanvas() const;

 private:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 pivot{0.5f, 0.5f};

  REFLECT(RectTransform, FIELD(anchorMin, attr::SerializeField), FIELD(anchorMax, attr::SerializeField),
          FIELD(anchoredPosition, attr::SerializeField), FIELD(sizeDelta, attr::SerializeField),
          FIELD(pivot, attr::SerializeField))
};

}  // namespace engine
