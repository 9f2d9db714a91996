#pragma once
// Game code's view of the running engine's input (see InputState for the frame rules).
// Every call reads Engine::Current(), so it throws InvalidOperationError when no engine runs.

#include <span>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input {
 public:
  Input() = delete;

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool AnyKey();
  static bool AnyKeyDown();
  static Vector2 MousePosition();
  static int TouchCount();
  static Touch GetTouch(int index);
  // Valid until the next frame begins.
  static std::span<const Touch> Touches();
  static void ResetInputAxes();
};

}  // namespace engine
