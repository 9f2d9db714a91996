#pragma once
// One entry for the Android manifest: a text with numbered placeholders ({0}, {1}, ...) that the build
// tools fill with keys from a service's settings, and the node it goes under.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "buildtools/AndroidManifestParent.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class AndroidManifestElement {
 public:
  // A backslash, 'u', then the value as four upper-case hexadecimal digits.
  static constexpr std::string_view UNICODE_FORMAT = "\\u{0:X4}";

  AndroidManifestElement() = default;
  AndroidManifestElement(AndroidManifestParent parentNode, std::string format)
      : parent(parentNode), contentFormat(std::move(format)) {}

  // The filled text, or the format while nothing has been filled.
  const std::string& Content() const { return content.empty() ? contentFormat : content; }

  // Fills the placeholders from `values` in order. Entries made only of digits are first replaced, in
  // the caller's array, by their escaped form ("42" -> \u0034\u0032), so the manifest keeps them as text;
  // the next element given the same array uses the escaped texts as they are. An empty array is logged
  // and changes nothing; more placeholders than values throw engine::FormatError.
  void SetValues(std::vector<std::string>& values);

  AndroidManifestParent parent = AndroidManifestParent::Manifest;
  std::string contentFormat;

 private:
  std::string content;

  REFLECT(AndroidManifestElement, FIELD(parent), FIELD(contentFormat), FIELD(content, attr::Private))
};

}  // namespace tapfit
