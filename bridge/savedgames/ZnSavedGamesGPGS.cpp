/*
 * Keeps the player's progress as a map of typed values and trades it, as one JSON object, with a
 * Java class. Initialize() signs in when needed, registers OnSaved and OnLoaded, then asks for the
 * first load; the answers come through those two callbacks. The setters funnel into Set() and the
 * getters into GetValue(), which converts from the stored kind to the one asked for. Save, load
 * and delete requests pass IsAuthenticated() first, so before initialisation the map works in
 * memory alone. A load answer empties the map before filling it, dropping writes not yet saved.
 */
#include "bridge/savedgames/ZnSavedGamesGPGS.h"

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "bridge/core/detail/EngineRunReset.h"
#include "bridge/social/ZnLocalUserGPGS.h"
#include "bridge/social/ZnSocialGPGS.h"
#include "engine/format/Format.h"
#include "engine/java/JavaClass.h"
#include "engine/reflect/TypeName.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/JsonConvert.h"

namespace tapfit {
namespace {

// The Java name is built from the C++ type names, so renaming either class here changes which Java
// class is looked up.
const engine::JavaClass& classSavedGames() {
  // The saved-games class sits in the play-games package.
  static const engine::JavaClass handle(
      "com.orvane." + std::string(engine::SimpleTypeName(engine::TypeName<ZnSocialGPGS>())) + "." +
      std::string(engine::SimpleTypeName(engine::TypeName<ZnSavedGamesGPGS>())));
  return handle;
}

// The value kinds a stored value converts between; anything else (text, none, what a foreign writer
// nested) is not converted.
bool IsValueKind(const engine::Variant& value) {
  // The 64-bit kinds need no case: SetInt stores an Int32, and AsProgressValue narrows the loaded
  // numbers.
  switch (value.Kind()) {
    case engine::VariantKind::Bool:
    case engine::VariantKind::Int32:
    case engine::VariantKind::Float:
    case engine::VariantKind::Double:
      return true;
    default:
      return value.Is<engine::DateTime>();
  }
}

// Expects a value that passed IsValueKind and is no date-time, which leaves only Double for the
// default branch.
double NumberOf(const engine::Variant& value) {
  switch (value.Kind()) {
    case engine::VariantKind::Bool:
      return value.Get<bool>() ? 1 : 0;
    case engine::VariantKind::Int32:
      return value.Get<std::int32_t>();
    case engine::VariantKind::Float:
      return value.Get<float>();
    default:
      return value.Get<double>();
  }
}

// A value kind converted to T as values convert; none when it cannot be one (a date-time as a number,
// a number as a date-time, a float beyond an int's range or not a number).
template <class T>
std::optional<T> ConvertValue(const engine::Variant& value) {
  const bool isDate = value.Is<engine::DateTime>();
  if constexpr (std::is_same_v<T, std::string>) {
    return engine::FormatValue(value);
  } else if constexpr (std::is_same_v<T, engine::DateTime>) {
    if (!isDate) return std::nullopt;
    return value.Get<engine::DateTime>();
  } else {
    if (isDate) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
      // A non-zero number is true, so 0.5 reads as true although it would round to the int 0.
      return value.Kind() == engine::VariantKind::Bool ? value.Get<bool>() : NumberOf(value) != 0;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      if (value.Kind() == engine::VariantKind::Int32) return value.Get<std::int32_t>();
      // Rounding comes before the range check: 2.5 gives 2, 3.5 gives 4, and 2147483647.6 becomes
      // 2147483648 and is refused.
      const double rounded = std::nearbyint(NumberOf(value));  // half to even
      // Written as a negated "in range" so that NaN, for which both comparisons are false, is
      // refused too; casting it to an int would be undefined.
      if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
            rounded <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
      return static_cast<std::int32_t>(rounded);
    } else {
      if (value.Kind() == engine::VariantKind::Int32) return static_cast<T>(value.Get<std::int32_t>());
      return static_cast<T>(NumberOf(value));
    }
  }
}

// What the progress text reads back as: a whole number a 32-bit int (0 when it does not fit), any other
// number a 32-bit float. A number written with an exponent ("1E+20", as a large float is written) is
// a float too, so it does not come back as 0.
engine::Variant AsProgressValue(engine::Variant value) {
  switch (value.Kind()) {
    case engine::VariantKind::Int64: {
      const std::int64_t number = value.Get<std::int64_t>();
      // 2147483647 is kept, 2147483648 becomes 0.
      const bool fits = number >= std::numeric_limits<std::int32_t>::min() &&
                        number <= std::numeric_limits<std::int32_t>::max();
      return fits ? static_cast<std::int32_t>(number) : std::int32_t{0};
    }
    case engine::VariantKind::UInt64:
      return std::int32_t{0};
    case engine::VariantKind::Double:
      return static_cast<float>(value.Get<double>());
    default:
      return value;
  }
}

void SignedInForInitialize(bool success) {
  if (success) ZnSavedGamesGPGS::Initialize();
}

}  // namespace

bool ZnSavedGamesGPGS::IsAuthenticated() {
  // isInitialize is tested first, so the social service is not asked for permissions before
  // Initialize() has finished.
  return isInitialize && ZnSocialGPGS::Instance().HasPermission(ZnGooglePermission::DriveAppFolder) &&
         ZnSocialGPGS::Instance().HasPermission(ZnGooglePermission::GamesLite);
}

void ZnSavedGamesGPGS::Initialize() {
  if (isInitialize) return;
  classSavedGames().CallStatic(METHOD_INIT, {});
  if (!ZnSocialGPGS::Instance().localUser().authenticated()) {
    CustomDebug::Log("Try Authenticate for Initialize ZnSavedGamesGPGS");
    // isInitialize is still false here, so the second Initialize() call, made by
    // SignedInForInitialize, gets past the guard at the top. After a refused sign-in nothing is
    // retried until someone calls Initialize() again.
    ZnLocalUserGPGS::Instance().Authenticate(&SignedInForInitialize);
    return;
  }
  CustomDebug::Log("ZnSavedGamesGPGS Initialized");
  HookReset();
  // Must be set before LoadGameProgress(), whose IsAuthenticated() check would otherwise drop the
  // first load.
  isInitialize = true;
  // Registered before the load is requested, so that its answer has a receiver.
  classSavedGames().CallStatic(METHOD_SET_CALLBACKS, {ZnAndroidJavaCallback::ProxyCallback(&OnSaved, -1),
                                                      ZnAndroidJavaCallback::ProxyCallback(&OnLoaded, -1)});
  LoadGameProgress();
}

// Called from Set() as well as Initialize(), because values can be stored before initialisation
// and must not leak into the next run. Subscribers are dropped too and have to subscribe again.
void ZnSavedGamesGPGS::HookReset() {
  // The state of one engine run: the next run starts as a new process would.
  detail::ResetWhenEngineStops(resetHooked, [] {
    isInitialize = false;
    isLoaded = false;
    gameProgress.clear();
    OnProgressLoad.Clear();
    OnProgressSaved.Clear();
  });
}

// Without an immediate save the value waits in the map; the next Save() of any key sends it along,
// since the whole map is written.
void ZnSavedGamesGPGS::Set(const std::string& key, engine::Variant value, bool saveServerImmediately) {
  HookReset();
  gameProgress.insert_or_assign(key, std::move(value));
  if (saveServerImmediately) Save();
}

void ZnSavedGamesGPGS::SetBool(const std::string& key, bool value, bool saveServerImmediately) {
  Set(key, value, saveServerImmediately);
}

void ZnSavedGamesGPGS::SetFloat(const std::string& key, float value, bool saveServerImmediately) {
  Set(key, value, saveServerImmediately);
}

// The full double is held only until the next load: 0.1 then comes back as a float, and GetDouble
// gives about 0.10000000149.
void ZnSavedGamesGPGS::SetDouble(const std::string& key, double value, bool saveServerImmediately) {
  Set(key, value, saveServerImmediately);
}

void ZnSavedGamesGPGS::SetInt(const std::string& key, std::int32_t value, bool saveServerImmediately) {
  Set(key, value, saveServerImmediately);
}

void ZnSavedGamesGPGS::SetDateTime(const std::string& key, const engine::DateTime& value,
                                   bool saveServerImmediately) {
  // A date-time is wrapped with From and later recognised by Is<DateTime>() rather than by a kind
  // of its own.
  Set(key, engine::Variant::From(value), saveServerImmediately);
}

void ZnSavedGamesGPGS::SetString(const std::string& key, const std::string& value,
                                 bool saveServerImmediately) {
  Set(key, value, saveServerImmediately);
}

template <class T>
T ZnSavedGamesGPGS::GetValue(const std::string& key, const T& defaultValue) {
  auto it = gameProgress.find(key);
  if (it == gameProgress.end()) return defaultValue;
  const engine::Variant& value = it->second;
  if (IsValueKind(value)) {
    // The conversion to text gives a result for each value kind, so the warning below concerns
    // only the other target types.
    if (std::optional<T> converted = ConvertValue<T>(value)) return *converted;
    CustomDebug::LogWarning("ZnSavedGamesGPGS: the value of \"" + key + "\" (" + engine::FormatValue(value) +
                            ") cannot be read as " + std::string(engine::TypeName<T>()) +
                            "; using the default");
    return defaultValue;
  }
  // Stored text is not parsed: "5" read through GetInt gives the default, not 5.
  if constexpr (std::is_same_v<T, std::string>) {
    if (const std::string* text = value.TryGet<std::string>()) return *text;
  }
  return defaultValue;
}

bool ZnSavedGamesGPGS::GetBool(const std::string& key, bool defaultValue) {
  return GetValue(key, defaultValue);
}

float ZnSavedGamesGPGS::GetFloat(const std::string& key, float defaultValue) {
  return GetValue(key, defaultValue);
}

double ZnSavedGamesGPGS::GetDouble(const std::string& key, double defaultValue) {
  return GetValue(key, defaultValue);
}

std::int32_t ZnSavedGamesGPGS::GetInt(const std::string& key, std::int32_t defaultValue) {
  return GetValue(key, defaultValue);
}

engine::DateTime ZnSavedGamesGPGS::GetDateTime(const std::string& key, const engine::DateTime& defaultValue) {
  return GetValue(key, defaultValue);
}

std::string ZnSavedGamesGPGS::GetString(const std::string& key, const std::string& defaultValue) {
  return GetValue(key, defaultValue);
}

// Also true for a key loaded as null, although the getters return their default for it.
bool ZnSavedGamesGPGS::HasKey(const std::string& key) {
  return gameProgress.find(key) != gameProgress.end();
}

// While not authenticated the removal stays in memory, and a later load of a server copy that
// still has the key brings it back.
void ZnSavedGamesGPGS::DeleteKey(const std::string& key) {
  if (!gameProgress.erase(key)) return;
  Save();
}

void ZnSavedGamesGPGS::DeleteAll() {
  if (gameProgress.empty()) return;
  gameProgress.clear();
  Save();
}

// Returns without waiting for the outcome, which arrives in OnSaved.
void ZnSavedGamesGPGS::Save() {
  if (!IsAuthenticated()) return;
  const std::string json = JsonConvert::SerializeObject(gameProgress);
  CustomDebug::Log("Save GameProgress " + json);
  classSavedGames().CallStatic(METHOD_SAVE_GAME_PROGRESS, {json});
}

// When not authenticated no request goes out, so OnProgressLoad is not raised and a caller should
// not wait for it.
void ZnSavedGamesGPGS::LoadGameProgress() {
  if (!IsAuthenticated()) return;
  CustomDebug::Log("Load GameProgress");
  classSavedGames().CallStatic(METHOD_LOAD_GAME_PROGRESS, {});
}

// Because the map is untouched, a later Save() writes the progress to the server again.
void ZnSavedGamesGPGS::DeleteGameProgress() {
  if (!IsAuthenticated()) return;
  CustomDebug::Log("Delete GameProgress");
  classSavedGames().CallStatic(METHOD_DELETE_GAME_PROGRESS, {});
}

void ZnSavedGamesGPGS::OnLoaded(const std::optional<std::string>& json) {
  CustomDebug::Log("JSONGameProgressLoaded " + json.value_or(std::string()));
  // Reset before parsing, so each failure path below leaves an empty map and IsLoaded() false.
  isLoaded = false;
  gameProgress.clear();
  if (!json || json->empty()) {
    OnProgressLoad.Raise(false);
    return;
  }
  std::optional<engine::VariantDict> read;
  try {
    read = JsonConvert::DeserializeObject<engine::VariantDict>(*json);
  } catch (const std::exception& error) {
    // Not an object, or a date-time whose text is none: the progress stays empty.
    CustomDebug::LogWarning(std::string("ZnSavedGamesGPGS: unreadable progress: ") + error.what());
  }
  if (!read) {
    OnProgressLoad.Raise(false);
    return;
  }
  // Numbers are narrowed here, before subscribers run, so they already see the 32-bit kinds the
  // getters expect.
  for (auto& [key, value] : *read)
    gameProgress.insert_or_assign(key, AsProgressValue(std::move(value)));
  OnProgressLoad.Raise(true);
  isLoaded = true;
}

void ZnSavedGamesGPGS::OnSaved(bool success) {
  CustomDebug::Log(std::string("GameProgressSaved ") + (success ? "True" : "False"));
  // The server's copy counts as the truth after a failed save: when its answer arrives, OnLoaded
  // replaces the map, including the values that failed to save.
  if (!success) {
    isLoaded = false;
    LoadGameProgress();
  }
  OnProgressSaved.Raise(success);
}

}  // namespace tapfit
