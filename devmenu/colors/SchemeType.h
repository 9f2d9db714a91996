#pragma once
// The kind of object a colour scheme recolours.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class SchemeType : std::int32_t {
  None = 0,
  Material = 1,
  UiImage = 2,
  LineRenderer = 3,
  TextMesh = 4,
  GlyphText = 5
};
REFLECT_ENUM(SchemeType, None, Material, UiImage, LineRenderer, TextMesh, GlyphText)

}  // namespace tapfit
