#pragma once
// The Google permissions the play-games service asks for, by the plug-in's numbers.

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace tapfit {

enum class ZnGooglePermission : std::int32_t { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };
REFLECT_ENUM(ZnGooglePermission, Profile, DriveAppFolder, GamesLite)

}  // namespace tapfit
