#pragma once
// Text between the engine (UTF-8) and Java (UTF-16). JNI's own UTF-8 calls speak a modified form (no
// four-byte sequences, NUL as two bytes), so the runtime converts itself and passes UTF-16.
// A byte that begins no well-formed UTF-8 sequence becomes one U+FFFD, the rule the engine's JSON
// writer follows, so a trace reads the same on both sides; a lone surrogate from Java becomes U+FFFD.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// A new local reference, or nullptr with a Java exception pending (out of memory).
jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// The text of `text`; a null reference reads as empty.
std::string ReadJavaString(JNIEnv* env, jstring text);

}  // namespace engine::jni
