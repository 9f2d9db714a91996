#include "engine/java/jni/detail/JniStrings.h"
#include "engine/base/Utf8.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The scalar value of the well-formed sequence at `p` and its length; length 0 for overlong forms,
// surrogates, truncated sequences and values past U+10FFFF.
std::pair<char32_t, int> Decode(const unsigned char* p, const unsigned char* end) {
  const unsigned char lead = p[0];
  const std::ptrdiff_t left = end - p;
  if (lead < 0x80) return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    if (left < 2 || !IsContinuation(p[1])) return {0, 0};
    return {static_cast<char32_t>(((lead & 0x1F) << 6) | (p[1] & 0x3F)), 2};
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (left < 3 || !IsContinuation(p[1]) || !IsContinuation(p[2])) return {0, 0};
    if (lead == 0xE0 && p[1] < 0xA0) return {0, 0};
    if (lead == 0xED && p[1] >= 0xA0) return {0, 0};
    return {static_cast<char32_t>(((lead & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F)), 3};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (left < 4 || !IsContinuation(p[1]) || !IsContinuation(p[2]) || !IsContinuation(p[3])) return {0, 0};
    if (lead == 0xF0 && p[1] < 0x90) return {0, 0};
    if (lead == 0xF4 && p[1] >= 0x90) return {0, 0};
    return {static_cast<char32_t>(((lead & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) |
                                  (p[3] & 0x3F)),
            4};
  }
  return {0, 0};
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const auto* end = p + utf8.size();
  while (p < end) {
    auto [code, length] = Decode(p, end);
    if (length == 0) {
      out += static_cast<char16_t>(kReplacement);
      ++p;
      continue;
    }
    p += length;
    if (code < 0x10000) {
      out += static_cast<char16_t>(code);
    } else {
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
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ReadJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

}  // namespace engine::jni
