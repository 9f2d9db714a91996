/*
 * Turns the plug-in's JSON text into typed records, and the records into dates and log text. One
 * and List share a single reader that turns a failed parse into an empty optional, so callers test
 * the result instead of catching. Score and achievement dates go through one conversion, which
 * falls back to the epoch.
 */
#include "bridge/social/ZnNativeRecords.h"

#include <exception>
#include <stdexcept>

#include "engine/format/Format.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/json/JsonConvert.h"

namespace tapfit {
namespace {

template <class T>
std::optional<T> Read(std::string_view json) {
  // Empty text returns before the parser, so it gives none without the warning that unreadable
  // text gets.
  if (json.empty()) return std::nullopt;
  try {
    return JsonConvert::DeserializeObject<T>(json);
  } catch (const std::exception& error) {
    // A value of another shape, or an enumeration given by an unknown name.
    CustomDebug::LogWarning("play games: unreadable answer of the plug-in (" + std::string(error.what()) +
                            "): " + std::string(json));
    return std::nullopt;
  }
}

}  // namespace

// For example, 86400000 gives 1970-01-02 00:00 UTC. A record without its timestamp key holds 0,
// which gives the epoch with no warning.
engine::DateTime UnixMillisToDate(std::int64_t millis) {
  const engine::DateTime epoch = engine::DateTime::UnixEpoch();
  try {
    return epoch.AddMilliseconds(static_cast<double>(millis));
  } catch (const std::out_of_range&) {
    CustomDebug::LogWarning("play games: the timestamp " + std::to_string(millis) +
                            " is beyond the calendar; using 1970-01-01");
    return epoch;
  }
}

template <class T>
std::optional<T> ZnNativeJson::One(std::string_view json) {
  return Read<T>(json);
}

template <class T>
std::optional<std::vector<T>> ZnNativeJson::List(std::string_view json) {
  return Read<std::vector<T>>(json);
}

// The template bodies live in this file, so a record type used elsewhere needs its line here or
// the link fails. T is deduced from the return type.
template std::optional<ZnNativeUserProfile> ZnNativeJson::One(std::string_view);
template std::optional<ZnNativeScore> ZnNativeJson::One(std::string_view);
template std::optional<ZnNativeAchievement> ZnNativeJson::One(std::string_view);
template std::optional<std::vector<ZnNativeScore>> ZnNativeJson::List(std::string_view);
template std::optional<std::vector<ZnNativeAchievement>> ZnNativeJson::List(std::string_view);

std::string ZnNativeUserProfile::ToString() const {
  return engine::Format(
      "[ZnNativeUserProfile] id = {0}, name = {1}, displayName = {2}, title = {3}, iconImageUrl = {4}, "
      "hiResImageUrl = {5}",
      id, name, displayName, title, iconImageUri, hiResImageUri);
}

engine::DateTime ZnNativeScore::Date() const {
  return UnixMillisToDate(timestampMillis);
}

// Prints the raw milliseconds rather than Date(), so a timestamp beyond the calendar logs no
// warning here.
std::string ZnNativeScore::ToString() const {
  return engine::Format(
      "[ZnNativeScore] score = {0}, timestampMillis = {1}, displayScore = {2}, playerId = {3}, rank = {4}",
      score, timestampMillis, displayScore, playerId, rank);
}

engine::DateTime ZnNativeAchievement::LastReportedDate() const {
  return UnixMillisToDate(lastUpdatedTimestamp);
}

// Arguments are matched by position: 3 current steps of 10 print as steps=3/10, and the two
// enumerations print as names, not numbers.
std::string ZnNativeAchievement::ToString() const {
  return engine::Format(
      "[ZnNativeAchievement] id={0}, name={1}, desc={2}, xpValue={3}, state={4}, type={5}, "
      "lastUpdatedTimestamp={6}, steps={7}/{8}, revealedImageUri={9}, unlockedImageUri={10}",
      id, name, description, xpValue, engine::EnumName(state), engine::EnumName(type), lastUpdatedTimestamp,
      currentSteps, totalSteps, revealedImageUri, unlockedImageUri);
}

}  // namespace tapfit
