#pragma once
// The C++ type behind each scalar kind, for code that reads or writes reflected scalars type-erased:
// one table instead of a switch per reader and writer.

#include <cstdint>
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace engine {

// Calls `action(T{})` with the type of a number kind (Int8 to Double) and returns its result; false for
// any other kind.
template <class F>
bool WithNumberType(TypeKind kind, F&& action) {
  switch (kind) {
    case TypeKind::Int8:
      return action(std::int8_t{});
    case TypeKind::UInt8:
      return action(std::uint8_t{});
    case TypeKind::Int16:
      return action(std::int16_t{});
    case TypeKind::UInt16:
      return action(std::uint16_t{});
    case TypeKind::Int32:
      return action(std::int32_t{});
    case TypeKind::UInt32:
      return action(std::uint32_t{});
    case TypeKind::Int64:
      return action(std::int64_t{});
    case TypeKind::UInt64:
      return action(std::uint64_t{});
    case TypeKind::Float:
      return action(float{});
    case TypeKind::Double:
      return action(double{});
    default:
      return false;
  }
}

// The same for every scalar kind: bool, the numbers, char16_t and std::string.
template <class F>
bool WithScalarType(TypeKind kind, F&& action) {
  switch (kind) {
    case TypeKind::Bool:
      return action(bool{});
    case TypeKind::Char:
      return action(char16_t{});
    case TypeKind::String:
      return action(std::string{});
    default:
      return WithNumberType(kind, action);
  }
}

}  // namespace engine
