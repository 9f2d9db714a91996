#pragma once
// Kinds of GUI screens, each mapped to a template by the content storage. Declared in the core, which
// keys its storages by it, so the core never includes the GUI's headers.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class GuiScreenType : std::int32_t { None = 0, Start = 1, Game = 2, Loose = 3, Win = 4 };
REFLECT_ENUM(GuiScreenType, None, Start, Game, Loose, Win)

}  // namespace tapfit
