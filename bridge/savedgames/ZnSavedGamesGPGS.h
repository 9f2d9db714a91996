#pragma once
// A key-value game progress kept in memory and mirrored, as one JSON object, into the player's
// play-games saved game. Values are typed on the way in and converted on the way out; a write is sent
// at once or left for the next Save. A load replaces the whole progress with the server's copy.
//
// What comes back from the server: booleans and strings as they were, a whole number as a 32-bit int
// (0 outside that range), any other number as a 32-bit float (so a double loses precision), a date-time
// to the second in local time, null as an empty value.
//
// Needs the play-games sign-in and the Drive app-folder and Games Lite permissions; without them the
// server operations do nothing. Static, main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/reflect/Variant.h"
#include "engine/time/DateTime.h"

namespace tapfit {

class ZnSavedGamesGPGS {
 public:
  static constexpr std::string_view METHOD_INIT = "ZnSavedGamesGPGSInit";
  static constexpr std::string_view METHOD_SET_CALLBACKS = "ZnSavedGamesGPGSSetCallbacks";
  static constexpr std::string_view METHOD_LOAD_GAME_PROGRESS = "ZnSavedGamesGPGSLoadGameProgress";
  static constexpr std::string_view METHOD_SAVE_GAME_PROGRESS = "ZnSavedGamesGPGSSaveGameProgress";
  static constexpr std::string_view METHOD_DELETE_GAME_PROGRESS = "ZnSavedGamesGPGSDeleteGameProgress";

  static constexpr std::string_view DEFAULT_STRING_VALUE = "";
  static constexpr engine::DateTime DEFAULT_DATETIME_VALUE = engine::DateTime::MinValue();

  ZnSavedGamesGPGS() = default;

  // Initialised, and both permissions granted (asked in that order, stopping at the first no).
  static bool IsAuthenticated();
  // A load succeeded and neither a new load nor a failed save came since.
  static bool IsLoaded() { return isLoaded; }

  // Registers with the plug-in and loads once the player is signed in; otherwise signs in first and
  // comes back here when that worked. Does nothing once initialised.
  static void Initialize();

  // Stores `value` under `key`, replacing a value of any kind; Save() follows when asked to.
  static void SetBool(const std::string& key, bool value, bool saveServerImmediately);
  static void SetFloat(const std::string& key, float value, bool saveServerImmediately);
  static void SetDouble(const std::string& key, double value, bool saveServerImmediately);
  static void SetInt(const std::string& key, std::int32_t value, bool saveServerImmediately);
  static void SetDateTime(const std::string& key, const engine::DateTime& value, bool saveServerImmediately);
  static void SetString(const std::string& key, const std::string& value, bool saveServerImmediately);

  // The value under `key` converted to the type asked for: numbers, booleans (1 or 0) and date-times
  // convert as values do (a float to an int rounds half to even; a number read as text is its text);
  // a text or an empty value read as anything but text gives the default. An absent key, and a value
  // that cannot become the type (a date-time read as a number, a float beyond an int's range), give the
  // default too; the latter is logged.
  static bool GetBool(const std::string& key, bool defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static double GetDouble(const std::string& key, double defaultValue);
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
  static engine::DateTime GetDateTime(const std::string& key, const engine::DateTime& defaultValue);
  static engine::DateTime GetDateTime(const std::string& key) {
    return GetDateTime(key, DEFAULT_DATETIME_VALUE);
  }
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static std::string GetString(const std::string& key) {
    return GetString(key, std::string(DEFAULT_STRING_VALUE));
  }

  static bool HasKey(const std::string& key);
  // Removes the key and saves; nothing when it is absent.
  static void DeleteKey(const std::string& key);
  // Clears the progress and saves; nothing when it is empty already.
  static void DeleteAll();

  // Sends the whole progress; nothing (the progress stays in memory) while not authenticated.
  static void Save();
  // Asks for the server's copy; the answer replaces the progress and raises OnProgressLoad.
  static void LoadGameProgress();
  // Deletes the server's copy; the progress in memory stays.
  static void DeleteGameProgress();

  // After each load answer: whether a progress was loaded. IsLoaded turns true after the subscribers ran.
  static inline engine::Event<bool> OnProgressLoad;
  // After each save answer, with its success; a failed save has asked for the server's copy already.
  static inline engine::Event<bool> OnProgressSaved;

 private:
  static void Set(const std::string& key, engine::Variant value, bool saveServerImmediately);
  template <class T>
  static T GetValue(const std::string& key, const T& defaultValue);
  static void OnSaved(bool success);
  static void OnLoaded(const std::optional<std::string>& json);
  static void HookReset();

  static inline bool isInitialize = false;
  static inline bool isLoaded = false;
  static inline engine::VariantDict gameProgress;
  static inline bool resetHooked = false;
};

}  // namespace tapfit
