#pragma once
// Keys and mouse buttons as one set of codes, so a key query can ask about a mouse button too.

#include <cstdint>

namespace engine {

enum class KeyCode : std::uint8_t {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Delete,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  UpArrow,
  DownArrow,
  RightArrow,
  LeftArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Mouse0,  // left button
  Mouse1,  // right button
  Mouse2,  // middle button
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Mouse2) + 1;

}  // namespace engine
