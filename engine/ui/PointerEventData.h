#pragma once
// What a UI pointer event tells its receiver: which pointer, where it is, where it was pressed and who
// got the press and the drag. Receivers get a copy, so a handler that changes the UI under the pointer
// never pulls the data out from under another.

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"

namespace engine {

class Graphic;

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  // Touches: the platform's finger index (0, 1, ...). Mouse: -1 left, -2 right, -3 middle button.
  int pointerId = 0;
  PointerButton button = PointerButton::Left;  // Left for every touch

  Vector2 position;       // screen pixels, origin lower-left
  Vector2 delta;          // position minus the one of this pointer's previous event
  Vector2 pressPosition;  // where the pointer went down

  bool dragging = false;          // the drag threshold was crossed and the drag receiver told
  bool eligibleForClick = false;  // a release over the press's click receiver clicks; a drag cancels it
  // Released without the user letting go: the event system went off or the platform took the touch.
  bool canceled = false;

  Ref<Graphic> pointerCurrentRaycast;  // topmost graphic under the pointer at this event; may be empty
  Ref<GameObject> pointerPress;        // got the down; gets the up
  Ref<GameObject> pointerClick;        // the click receiver found at the press
  Ref<GameObject> pointerDrag;         // gets begin drag, drag and end drag
};

}  // namespace engine
