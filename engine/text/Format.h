#pragma once
// Composite formatting: "{index[,alignment][:formatString]}" items replaced by the text of the matching
// argument, "{{" and "}}" for literal braces. This is the one place where the rules for turning values
// into text live; format strings after ':' are parsed but not applied yet (every value uses its
// general form).
//
//   Format("{0} of {1}", 3, 5)      -> "3 of 5"
//   Format("[{0,4}|{0,-4}]", 7)     -> "[   7|7   ]"
//
// A malformed format (unbalanced brace, missing or out-of-range index) throws FormatError.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Variant.h"

namespace engine {

std::string Format(std::string_view format, const std::vector<Variant>& args);

// Each argument becomes a Variant; an engine object pointer becomes a reference to it.
template <class... Args>
std::string Format(std::string_view format, const Args&... args);

// The text of one value: numbers in their shortest round-trip form ("0.1", "1E+20"), booleans "True"
// and "False", enumerations by name, engine objects by name ("null" when gone), none as "".
std::string FormatValue(const Variant& value, std::string_view formatString = {});

// An argument as the formatter takes it.
template <class T>
Variant ToFormatArgument(const T& value) {
  if constexpr (std::is_pointer_v<T> &&
                std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    return Variant(Ref<Object>(const_cast<Object*>(static_cast<const Object*>(value))));
  } else if constexpr (std::is_null_pointer_v<T>) {
    return Variant();
  } else {
    return Variant::From(value);
  }
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(format, std::vector<Variant>{ToFormatArgument(args)...});
}

}  // namespace engine
