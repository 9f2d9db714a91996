#pragma once
// The only code that touches the device preference store. Adds booleans, doubles, date-times, enums and
// whole objects (as JSON) on top of the store's integers, floats and strings. Every setter says whether
// the store is flushed at once; otherwise the write waits for the next flush (pause, quit, memory
// warning). The stored forms are a file format: what one version writes the next must read.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "foundation/json/JsonConvert.h"

namespace tapfit {

class CustomPlayerPrefs {
 public:
  CustomPlayerPrefs() = delete;

  static constexpr std::string_view DOUBLE_FORMAT_SPECIFIER = "G17";
  static constexpr std::string_view DEFAULT_STRING = "";
  static constexpr engine::DateTime DEFAULT_DATE_TIME = engine::DateTime::MinValue();
  static constexpr int DEFAULT_INT_VALUE = 0;
  static constexpr int BOOL_TRUE_INT_VALUE = 1;
  static constexpr int BOOL_FALSE_INT_VALUE = 0;
  static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
  static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;

  static void SetBool(std::string_view key, bool value, bool isSaveImmediately);
  static void SetInt(std::string_view key, int value, bool isSaveImmediately);
  static void SetFloat(std::string_view key, float value, bool isSaveImmediately);
  static void SetDouble(std::string_view key, double value, bool isSaveImmediately);
  static void SetDateTime(std::string_view key, const engine::DateTime& value, bool isSaveImmediately);
  static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately);

  // The JSON text of `value`, or the empty string for none.
  template <class T>
  static void SetObjectValue(std::string_view key, const std::optional<T>& value, bool saveImmediately) {
    SetString(key, value ? JsonConvert::SerializeObject(*value) : std::string(), saveImmediately);
  }
  template <class T>
  static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately) {
    SetString(key, JsonConvert::SerializeObject(value), saveImmediately);
  }

  // Enumerations are stored as their integer value.
  template <class T>
  requires std::is_enum_v<T>
  static void SetEnumValue(std::string_view key, T value, bool isSaveImmediately) {
    SetInt(key, static_cast<int>(value), isSaveImmediately);
  }

  static bool GetBool(std::string_view key, bool defaultValue = false);
  static int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
  static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
  static double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);
  static engine::DateTime GetDateTime(std::string_view key,
                                      const engine::DateTime& defaultValue = DEFAULT_DATE_TIME);
  static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);

  // The stored JSON read as T; none for a missing key, an empty text, or a text that does not read as T.
  template <class T>
  static std::optional<T> GetObjectValue(std::string_view key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    return ReadObject<T>(key, text);
  }

  template <class T>
  requires std::is_enum_v<T>
  static T GetEnumValue(std::string_view key, T defaultValue) {
    if (!HasKey(key)) return defaultValue;
    return static_cast<T>(GetInt(key, static_cast<int>(defaultValue)));
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

 private:
  template <class T>
  static std::optional<T> ReadObject(std::string_view key, const std::string& text) {
    try {
      return JsonConvert::DeserializeObject<T>(text);
    } catch (const std::exception& error) {
      LogUnreadableObject(key, error.what());
      return std::nullopt;
    }
  }
  static void LogUnreadableObject(std::string_view key, std::string_view reason);
  static void SaveIf(bool isSaveImmediately);
};

}  // namespace tapfit
