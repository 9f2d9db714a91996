#pragma once
// UTF-8 writing, shared by every part of the engine that turns code points or UTF-16 units into text.

#include <string>

namespace engine {

// Appends one Unicode scalar value as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
