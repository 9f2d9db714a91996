#pragma once
// Keys of the palette templates of the content storage.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class PaletteType : std::int32_t { Type_0 = 0, Type_1 = 1, Type_2 = 2, Type_3 = 3, Type_4 = 4 };
REFLECT_ENUM(PaletteType, Type_0, Type_1, Type_2, Type_3, Type_4)

}  // namespace tapfit
