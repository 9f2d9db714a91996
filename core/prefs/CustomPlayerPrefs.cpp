/*
 * Stores typed values in a preference store that holds integers, floats and strings. Booleans go
 * through SetInt, while doubles and date-times become text and go through SetString, so the flush
 * choice is applied in the three basic setters. The getters reverse these forms and fall back to
 * the caller's default when the text is empty or cannot be read. Deletions are flushed at once.
 */
#include "core/prefs/CustomPlayerPrefs.h"

#include <charconv>
#include <stdexcept>

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"
#include "engine/text/NumberParser.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

using engine::PlayerPrefs;

// G17 never writes group separators, so neither reading accepts them: "0,1" must not read as 1.
bool ParseDouble(std::string_view text, const engine::Culture& culture, double& value) {
  return engine::NumberParser::TryParse(text, engine::NumberStyles::Float, culture, value);
}

}  // namespace

void CustomPlayerPrefs::SaveIf(bool isSaveImmediately) {
  if (isSaveImmediately) PlayerPrefs::Save();
}

void CustomPlayerPrefs::SetBool(std::string_view key, bool value, bool isSaveImmediately) {
  SetInt(key, value ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE, isSaveImmediately);
}

void CustomPlayerPrefs::SetInt(std::string_view key, int value, bool isSaveImmediately) {
  PlayerPrefs::SetInt(key, value);
  SaveIf(isSaveImmediately);
}

void CustomPlayerPrefs::SetFloat(std::string_view key, float value, bool isSaveImmediately) {
  PlayerPrefs::SetFloat(key, value);
  SaveIf(isSaveImmediately);
}

// Written with the invariant culture: a device whose language changes must still read its own values.
void CustomPlayerPrefs::SetDouble(std::string_view key, double value, bool isSaveImmediately) {
  std::string text;
  // Seventeen significant digits are enough to read back the same finite double. For example, 0.1
  // is written as 0.10000000000000001.
  engine::NumberFormatter::AppendTo(text, value, DOUBLE_FORMAT_SPECIFIER, engine::Culture::Invariant());
  SetString(key, text, isSaveImmediately);
}

void CustomPlayerPrefs::SetDateTime(std::string_view key, const engine::DateTime& value,
                                    bool isSaveImmediately) {
  // The packed form is a 64-bit integer, too wide for SetInt, so it is kept as decimal text.
  SetString(key, std::to_string(value.ToBinary()), isSaveImmediately);
}

void CustomPlayerPrefs::SetString(std::string_view key, std::string_view value, bool isSaveImmediately) {
  PlayerPrefs::SetString(key, value);
  SaveIf(isSaveImmediately);
}

bool CustomPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  if (!PlayerPrefs::HasKey(key)) return defaultValue;
  const int fallback = defaultValue ? BOOL_TRUE_INT_VALUE : BOOL_FALSE_INT_VALUE;
  // Only a stored 1 reads as true; any other integer, such as 2, reads as false.
  return PlayerPrefs::GetInt(key, fallback) == BOOL_TRUE_INT_VALUE;
}

int CustomPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  return PlayerPrefs::GetInt(key, defaultValue);
}

float CustomPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return PlayerPrefs::GetFloat(key, defaultValue);
}

// Invariant first (what this version writes), then the current culture (what earlier versions wrote).
double CustomPlayerPrefs::GetDouble(std::string_view key, double defaultValue) {
  const std::string text = PlayerPrefs::GetString(key);
  // An empty text counts as no value and gives the default without a warning.
  if (text.empty()) return defaultValue;
  double value = 0;
  if (ParseDouble(text, engine::Culture::Invariant(), value)) return value;
  // Under a culture with a decimal comma, "0,1" fails the invariant reading above and is read here
  // as 0.1.
  if (ParseDouble(text, engine::Culture::Current(), value)) return value;
  // Text that neither culture can read gives the default silently, while GetDateTime logs such a
  // case.
  return defaultValue;
}

engine::DateTime CustomPlayerPrefs::GetDateTime(std::string_view key, const engine::DateTime& defaultValue) {
  const std::string text = PlayerPrefs::GetString(key);
  if (text.empty()) return defaultValue;
  std::int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // The end check rejects trailing characters: "123abc" parses as 123 but stops at the "a". A
  // number too large for 64 bits sets `error` instead.
  if (error != std::errc() || end != text.data() + text.size()) {
    CustomDebug::LogWarning("CustomPlayerPrefs: the date-time under \"" + std::string(key) +
                            "\" is not a packed integer: " + text);
    return defaultValue;
  }
  try {
    // A text can be a valid 64-bit integer and still not a valid date; that exception becomes a
    // warning and the default.
    return engine::DateTime::FromBinary(packed);
  } catch (const std::out_of_range&) {
    CustomDebug::LogWarning("CustomPlayerPrefs: the date-time under \"" + std::string(key) +
                            "\" is out of range: " + text);
    return defaultValue;
  }
}

std::string CustomPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return PlayerPrefs::GetString(key, defaultValue);
}

bool CustomPlayerPrefs::HasKey(std::string_view key) {
  return PlayerPrefs::HasKey(key);
}

void CustomPlayerPrefs::DeleteKey(std::string_view key) {
  PlayerPrefs::DeleteKey(key);
  // There is no flush flag here, so this also writes out earlier changes that were still waiting.
  PlayerPrefs::Save();
}

void CustomPlayerPrefs::DeleteAll() {
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
}

void CustomPlayerPrefs::Save() {
  // Flushes what setters left waiting when called with `isSaveImmediately` false.
  PlayerPrefs::Save();
}

// Called by the header's ReadObject when JSON fails to read; the caller then gets no value. The
// log names the key and the reason but does not add the stored text.
void CustomPlayerPrefs::LogUnreadableObject(std::string_view key, std::string_view reason) {
  CustomDebug::LogWarning("CustomPlayerPrefs: the object under \"" + std::string(key) +
                          "\" does not read as the requested type: " + std::string(reason));
}

}  // namespace tapfit
