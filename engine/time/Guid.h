#pragma once
// A 128-bit globally unique identifier, written as 32 hexadecimal digits in the groups 8-4-4-4-12.
// The bytes are kept in the order their digits are written, so ordering and hashing follow the text.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace engine {

class Guid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  // The empty GUID, all zeros.
  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

  static constexpr Guid Empty() { return Guid(); }
  // A random (version 4, variant 1) GUID from std::random_device.
  static Guid NewGuid();

  // Accepts, around optional surrounding whitespace, "D" (8-4-4-4-12), "N" (32 digits), "B" ({D}) and
  // "P" ((D)), in either letter case. Parse throws FormatError for anything else.
  static Guid Parse(std::string_view text);
  static bool TryParse(std::string_view text, Guid& result);

  const Bytes& ToBytes() const { return bytes_; }
  bool IsEmpty() const { return *this == Guid(); }

  // Lowercase "D" form.
  std::string ToString() const;
  // "D", "N", "B" or "P" (empty means "D"); throws FormatError for any other format.
  std::string ToString(std::string_view format) const;
  // Appends the "D" form without a temporary string.
  void AppendTo(std::string& out) const;

  constexpr auto operator<=>(const Guid&) const = default;

 private:
  Bytes bytes_{};
};

REFLECT_OPAQUE(Guid)

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
  std::size_t operator()(const engine::Guid& guid) const noexcept;
};
