#pragma once
// Composite formatting: "{index[,alignment][:formatString]}" items replaced by the text of the matching
// argument, "{{" and "}}" for literal braces. Each argument is formatted by its kind with the item's
// format string and the culture (the current one unless given):
//   integers, float, double  NumberFormatter (D2, X4, F1, G17, R, "#00", ...)
//   DateTime, TimeSpan       DateTimeFormatter ("G", "yyyy-MM-dd", "c", ...)
//   Guid                     "D", "N", "B", "P"
//   enumerations             "G"/"F" (name, empty format too), "D" (number), "X" (8 hex digits)
//   bool, char, string       as they are ("True"/"False"); the format string is ignored
//   engine objects           by name, "null" when gone; none is ""
//
//   Format("{0} of {1}", 3, 5)      -> "3 of 5"
//   Format("[{0,4}|{0,-4}]", 7)     -> "[   7|7   ]"
//   Format("{0:#00}:{1:00}", 5, 7)  -> "05:07"
//
// A malformed format (unbalanced brace, missing or out-of-range index) or a format string the
// argument's kind rejects throws FormatError.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Variant.h"
#include "engine/text/Culture.h"

namespace engine {

std::string Format(std::string_view format, const std::vector<Variant>& args);
std::string Format(const Culture& culture, std::string_view format, const std::vector<Variant>& args);
// Appends to `out`, for writers that build one text from many pieces.
void FormatTo(std::string& out, const Culture& culture, std::string_view format,
              const std::vector<Variant>& args);

// Each argument becomes a Variant; an engine object pointer becomes a reference to it.
template <class... Args>
std::string Format(std::string_view format, const Args&... args);
template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args);

// The text of one value with a format string (see above).
std::string FormatValue(const Variant& value, std::string_view formatString = {});
std::string FormatValue(const Variant& value, std::string_view formatString, const Culture& culture);
void AppendValue(std::string& out, const Variant& value, std::string_view formatString,
                 const Culture& culture);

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

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
  return Format(culture, format, std::vector<Variant>{ToFormatArgument(args)...});
}

}  // namespace engine
