/*
 * Forwards static calls to one process-wide store pointer. SetStore has to come first: the data
 * calls go through Bound, which checks the pointer on each use, so even a getter throws instead of
 * giving its default while nothing is bound.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/base/Errors.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore* bound = nullptr;

PreferenceStore& Bound() {
  if (!bound) throw InvalidOperationError("No preference store is bound.");
  return *bound;
}

}  // namespace

// Replaces the pointer without flushing or deleting the previous store; null unbinds.
void PlayerPrefs::SetStore(PreferenceStore* store) {
  bound = store;
}

// Returns the raw pointer, possibly null, so callers can test for a store without an exception.
PreferenceStore* PlayerPrefs::Store() {
  return bound;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Bound().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Bound().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Bound().SetString(key, value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Bound().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Bound().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Bound().GetString(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Bound().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Bound().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
  Bound().DeleteAll();
}

bool PlayerPrefs::Save() {
  return Bound().Flush();
}

}  // namespace engine
