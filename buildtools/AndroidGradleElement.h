#pragma once
// One line for the Android build script and the tag it goes above.

#include <string>
#include <utility>

#include "buildtools/AndroidGradleTagType.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class AndroidGradleElement {
 public:
  AndroidGradleElement() = default;
  AndroidGradleElement(AndroidGradleTagType tagType, std::string text)
      : type(tagType), additionalText(std::move(text)) {}

  bool operator==(const AndroidGradleElement&) const = default;

  AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
  std::string additionalText;

  REFLECT(AndroidGradleElement, FIELD(type), FIELD(additionalText))
};

}  // namespace tapfit
