#pragma once
// Where a text sits in its rectangle: vertical band, then horizontal. Below the UI so that text layout,
// which the renderer uses too, can take the alignment of a UI label as it is.

#include "engine/reflect/Reflect.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
REFLECT_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
             LowerCenter, LowerRight)

}  // namespace engine
