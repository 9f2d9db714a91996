/*
 * Reads a grid cell from text and writes one out. The text constructors split at spaces and parse
 * the two parts; runs of spaces give no empty parts, which is why the double space that ToString
 * writes still reads back as two numbers.
 */
#include "util/math/Vector2i.h"

#include <cstdlib>
#include <vector>

#include "engine/format/Format.h"
#include "engine/text/NumberParser.h"

namespace tapfit {

namespace {

std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t space = text.find(' ', start);
    if (space == std::string_view::npos) space = text.size();
    if (space > start) parts.push_back(text.substr(start, space - start));
    start = space + 1;
  }
  return parts;
}

int ParseOrZero(std::string_view part) {
  int value = 0;
  engine::NumberParser::TryParse(part, value);
  return value;
}

}  // namespace

Vector2i::Vector2i(std::string_view text) {
  const std::vector<std::string_view> parts = SplitAtSpaces(text);
  // Returning here keeps the 0 that both coordinates start with, so "3" and "1 2 3" both give (0,
  // 0).
  if (parts.size() != 2) return;
  x = ParseOrZero(parts[0]);
  y = ParseOrZero(parts[1]);
}

Vector2i::Vector2i(const char* text)
    : Vector2i(text == nullptr ? std::string_view() : std::string_view(text)) {}

int Vector2i::Distance(Vector2i a, Vector2i b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::string Vector2i::ToString() const {
  return engine::Format("{0}  {1}", x, y);
}

}  // namespace tapfit
