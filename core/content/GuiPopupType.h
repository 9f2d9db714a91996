#pragma once
// Kinds of GUI popups, each mapped to a template by the content storage. Declared in the core, which
// keys its storages by it, so the core never includes the GUI's headers.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class GuiPopupType : std::int32_t { None = 0, Test = 1 };
REFLECT_ENUM(GuiPopupType, None, Test)

}  // namespace tapfit
