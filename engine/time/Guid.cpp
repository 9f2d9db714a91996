/*
 * Converts 16 bytes to hexadecimal text and back, and makes random identifiers. Parsing trims the
 * text, drops a matching pair of braces or parentheses and hands the rest to one digit reader;
 * formatting adds the same wrappers around one digit writer. Reader and writer walk the bytes in
 * order and ask the same helper where dashes fall, so a change to the layout reaches both.
 */
#include "engine/time/Guid.h"

#include <random>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Where the dashes of the "D" form fall, as byte indexes they precede.
constexpr bool DashBefore(int byteIndex) {
  // At two digits per byte, breaks before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits.
  return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhite(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back()))
    text.remove_suffix(1);
  return text;
}

// 32 digits, with the four dashes of the "D" form when `dashes`.
bool ReadDigits(std::string_view text, bool dashes, Guid::Bytes& bytes) {
  // The exact length is checked first because the loop below indexes the text without further
  // bounds checks: 32 digits, plus 4 dashes in the dashed form.
  if (text.size() != (dashes ? 36u : 32u)) return false;
  std::size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    if (dashes && DashBefore(i)) {
      if (text[pos++] != '-') return false;
    }
    const int high = HexValue(text[pos++]);
    const int low = HexValue(text[pos++]);
    if (high < 0 || low < 0) return false;
    // The first digit is the high half: "a7" gives 10 * 16 + 7 = 167.
    bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return true;
}

void AppendDigits(std::string& out, const Guid::Bytes& bytes, bool dashes) {
  for (int i = 0; i < 16; ++i) {
    if (dashes && DashBefore(i)) out += '-';
    const std::uint8_t byte = bytes[static_cast<std::size_t>(i)];
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0x0F];
  }
}

}  // namespace

Guid Guid::NewGuid() {
  std::random_device device;
  Bytes bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = device();
    for (std::size_t j = 0; j < 4; ++j)
      bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  // The low four bits stay random: 0xAB becomes 0x4B, so the thirteenth digit is 4.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // The low six bits stay random: 0xFF becomes 0xBF, so the seventeenth digit is 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1 (10xx)
  return Guid(bytes);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
  // Cleared first, so a failed parse leaves the empty GUID and not the caller's old value.
  result = Guid();
  text = Trim(text);
  Bytes bytes{};
  bool ok = false;
  // 38 is the dashed form plus its two wrappers. Testing the size first also keeps front() and
  // back() from being called on empty text.
  if (text.size() == 38 &&
      ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
    ok = ReadDigits(text.substr(1, 36), true, bytes);
  } else {
    ok = ReadDigits(text, text.size() == 36, bytes);
  }
  if (ok) result = Guid(bytes);
  return ok;
}

Guid Guid::Parse(std::string_view text) {
  Guid result;
  if (!TryParse(text, result)) throw FormatError("Unrecognized Guid format: '" + std::string(text) + "'.");
  return result;
}

std::string Guid::ToString() const {
  std::string out;
  out.reserve(36);
  AppendTo(out);
  return out;
}

std::string Guid::ToString(std::string_view format) const {
  std::string out;
  // A format longer than one character becomes '?', which no case matches, so it reaches the
  // throw.
  const char kind = format.empty() ? 'D' : format.size() == 1 ? format[0] : '?';
  switch (kind) {
    case 'D':
    case 'd':
      AppendDigits(out, bytes_, true);
      return out;
    case 'N':
    case 'n':
      AppendDigits(out, bytes_, false);
      return out;
    case 'B':
    case 'b':
      out += '{';
      AppendDigits(out, bytes_, true);
      out += '}';
      return out;
    case 'P':
    case 'p':
      out += '(';
      AppendDigits(out, bytes_, true);
      out += ')';
      return out;
    default:
      throw FormatError(
          "Format string can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\" or \"b\".");
  }
}

void Guid::AppendTo(std::string& out) const {
  AppendDigits(out, bytes_, true);
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
  // FNV-1a over the bytes: cheap and well spread for random GUIDs and sequential ones alike.
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t byte : guid.ToBytes()) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  }
  return static_cast<std::size_t>(hash);
}
