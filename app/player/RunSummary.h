#pragma once
// Counts what a run played, from the levels' own announcements, whoever gives the input (a player, a
// replay, a person): levels completed and failed, attempts begun (every level_start, restarts included),
// and the place in the level sequence saved under "LevelsManagerData".
//
//   3 levels completed, 0 failed, 4 attempts, saved place: level 4

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace tapfit {

class Level;

class RunSummary {
 public:
  RunSummary();
  ~RunSummary();
  RunSummary(const RunSummary&) = delete;
  RunSummary& operator=(const RunSummary&) = delete;

  int LevelsCompleted() const { return completed_; }
  int LevelsFailed() const { return failed_; }
  int Attempts() const { return attempts_; }
  // The saved index in the level sequence (levels completed over every run), or -1 when none is saved.
  static int SavedPlace();

  std::string Text() const;

 private:
  void Level_OnStartPlaying(Level& level);
  void Level_OnPlay(Level& level);
  void Level_OnFinish(Level& level);
  void Level_Failed();

  int completed_ = 0;
  int failed_ = 0;
  int attempts_ = 0;
  std::vector<engine::Ref<Level>> watched_;  // levels whose Failed event this summary listens to
};

}  // namespace tapfit
