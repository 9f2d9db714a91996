#pragma once
// The Android manifest node an entry belongs under.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class AndroidManifestParent : std::int32_t { Manifest = 0, Application = 1, MainActivity = 2 };
REFLECT_ENUM(AndroidManifestParent, Manifest, Application, MainActivity)

}  // namespace tapfit
