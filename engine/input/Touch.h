#pragma once
// One finger on the screen, as seen during the current frame. Positions are pixels, origin lower-left.

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Touch {
  int fingerId = -1;      // stable for the touch's life; reused by later touches
  Vector2 position;       // latest position this frame
  Vector2 deltaPosition;  // position minus the previous frame's; zero on Began
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;  // multi-tap detection is not done: every touch is one tap
};

}  // namespace engine
