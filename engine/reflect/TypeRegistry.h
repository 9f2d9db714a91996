#pragma once
// Every type described so far, by name and by C++ type. Reflected classes and enumerations register
// themselves at start-up, so a name finds a type that no code has touched yet.
// Main thread only, like the rest of the engine.

#include <span>
#include <string_view>
#include <typeindex>

#include "engine/reflect/TypeInfo.h"

namespace engine {

class TypeRegistry {
 public:
  TypeRegistry() = delete;

  // By full name ("tapfit::LevelsManagerData", "List<int>"), then by simple name ("LevelsManagerData");
  // nullptr when unknown, or when the simple name belongs to more than one type.
  static const TypeInfo* FindByName(std::string_view name);
  static const TypeInfo* FindByFullName(std::string_view fullName);
  static const TypeInfo* FindByTypeIndex(std::type_index type);

  // In registration order.
  static std::span<const TypeInfo* const> All();

  // Called by the type builders once a type has its names; a second type with a taken full name keeps
  // its C++ lookup but not the name (the first one wins, with a log line).
  static void Register(const TypeInfo& type);
};

}  // namespace engine
