/*
 * Keeps a run's totals by listening to level events. Three of the events are shared by all levels,
 * but Failed belongs to a single level, so it is hooked as each level starts playing, and watched_
 * remembers where to unhook it. Text joins the counters with the saved place, read afresh on each
 * call.
 */
#include "app/player/RunSummary.h"

#include <optional>

#include "core/prefs/CustomPlayerPrefs.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"

namespace tapfit {

RunSummary::RunSummary() {
  Level::OnStartPlaying.Add({this, &RunSummary::Level_OnStartPlaying});
  Level::OnPlay.Add({this, &RunSummary::Level_OnPlay});
  Level::OnFinish.Add({this, &RunSummary::Level_OnFinish});
}

RunSummary::~RunSummary() {
  Level::OnStartPlaying.Remove({this, &RunSummary::Level_OnStartPlaying});
  Level::OnPlay.Remove({this, &RunSummary::Level_OnPlay});
  Level::OnFinish.Remove({this, &RunSummary::Level_OnFinish});
  for (const engine::Ref<Level>& level : watched_) {
    // A reference that tests false has no level left to detach from.
    if (level) level->Failed.Remove({this, &RunSummary::Level_Failed});
  }
}

int RunSummary::SavedPlace() {
  const std::optional<LevelsManager::Data> data =
      CustomPlayerPrefs::GetObjectValue<LevelsManager::Data>(LevelsManager::LevelsManagerDataKey);
  return data ? data->currentLevelIndex : -1;
}

std::string RunSummary::Text() const {
  const int place = SavedPlace();
  // The saved index counts from 0 but is shown from 1, so 3 prints as "level 4" and -1 as "none".
  // Only a count of exactly 1 takes the singular.
  return std::to_string(completed_) + (completed_ == 1 ? " level" : " levels") + " completed, " +
         std::to_string(failed_) + " failed, " + std::to_string(attempts_) +
         (attempts_ == 1 ? " attempt" : " attempts") +
         ", saved place: " + (place < 0 ? std::string("none") : "level " + std::to_string(place + 1));
}

void RunSummary::Level_OnStartPlaying(Level& level) {
  // Dropping dead references here keeps the list from growing with every level played.
  std::erase_if(watched_, [](const engine::Ref<Level>& watched) { return !watched; });
  level.Failed.Add({this, &RunSummary::Level_Failed});
  watched_.emplace_back(&level);
}

void RunSummary::Level_OnPlay(Level&) {
  ++attempts_;
}

void RunSummary::Level_OnFinish(Level&) {
  ++completed_;
}

void RunSummary::Level_Failed() {
  ++failed_;
}

}  // namespace tapfit
