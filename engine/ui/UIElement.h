#pragma once
// A place on screen that pointer events can hit: a rectangle in screen pixels and a sorting order. The
// UI input module sends each press to the topmost hit element (higher sorting order first, then the one
// created later), and from there up its object's parents to the first object that handles the event.
// An element that is a raycast target blocks what lies below it even when nothing on it handles events.

#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class UIElement : public Behaviour {
 public:
  // Editor data.
  Rect rect;                  // screen pixels, origin lower-left
  int sortingOrder = 0;       // higher is nearer the viewer
  bool raycastTarget = true;  // false: pointers pass through to what lies below

  // Where the element is on screen; layout components that place elements themselves override it.
  virtual Rect ScreenRect() const { return rect; }

  // Whether this element lies over `other` where both are hit.
  bool IsAbove(const UIElement& other) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  REFLECT_DERIVED(UIElement, Behaviour, FIELD(rect), FIELD(sortingOrder), FIELD(raycastTarget))
};

}  // namespace engine
