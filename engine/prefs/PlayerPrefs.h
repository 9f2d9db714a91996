#pragma once
// Game code's view of the device preference store (see PreferenceStore): the same operations, forwarded
// to the store the running engine bound with SetStore. Every call but SetStore and Store throws
// InvalidOperationError while no store is bound. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  // Non-owning; the owner unbinds (SetStore(nullptr)) before the store goes away.
  static void SetStore(PreferenceStore* store);
  static PreferenceStore* Store();

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Flushes the store; false (and a logged error) when it could not be written.
  static bool Save();
};

}  // namespace engine
