/*
 * Converts text between UTF-8 and UTF-16 and moves it in and out of Java strings as UTF-16 units.
 * Malformed input never fails: it becomes U+FFFD and the conversion goes on.
 */
#include "engine/java/jni/detail/JniStrings.h"
#include "engine/base/Utf8.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: one unit comes from at most one byte, and a four-byte sequence gives
  // two.
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    const auto [code, length] =
        DecodeUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)));
    // Only one byte is skipped, so a valid sequence right after a bad byte is still read, and the
    // loop always moves on.
    if (length == 0) {
      out += static_cast<char16_t>(kReplacement);
      ++p;
      continue;
    }
    p += length;
    if (code < 0x10000) {
      out += static_cast<char16_t>(code);
    } else {
      // For U+1F600 the offset is 0xF600: the upper bits 0x3D give 0xD83D and the lower ten,
      // 0x200, give 0xDE00.
      const char32_t offset = code - 0x10000;
      out += static_cast<char16_t>(0xD800 + (offset >> 10));
      out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      // The reverse: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

jstring NewJavaString(JNIEnv* env, std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  // The length is passed along, so a NUL inside the text does not end it.
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ReadJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  // Copies into our own buffer, so there is no pinned Java memory to release afterwards.
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

}  // namespace engine::jni
