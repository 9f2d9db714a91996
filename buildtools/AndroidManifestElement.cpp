#include "buildtools/AndroidManifestElement.h"

#include <algorithm>
#include <cstdint>

#include "engine/format/Format.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

bool IsDigitsOnly(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The escape is defined on the text's UTF-16 little-endian bytes with the zero bytes dropped; for the
// digits-only texts it is applied to, that is one byte per character, its ASCII code.
std::string EscapedDigits(std::string_view digits) {
  std::string escaped;
  for (const char digit : digits)
    escaped += engine::Format(AndroidManifestElement::UNICODE_FORMAT, static_cast<std::uint8_t>(digit));
  return escaped;
}

}  // namespace

void AndroidManifestElement::SetValues(std::vector<std::string>& values) {
  if (values.empty()) {
    CustomDebug::Log("Values is null");
    return;
  }
  std::vector<engine::Variant> arguments;
  arguments.reserve(values.size());
  for (std::string& value : values) {
    if (IsDigitsOnly(value)) value = EscapedDigits(value);
    arguments.emplace_back(value);
  }
  content = engine::Format(contentFormat, arguments);
}

}  // namespace tapfit
