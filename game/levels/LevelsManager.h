#pragma once
// Decides which level is played, creates it from its template, passes its completion and failure on, and
// disposes of it when the player moves on. The player's place in the authored sequence survives restarts
// of the game under "LevelsManagerData"; play wraps around to the start of the sequence at its end.

#include <string_view>
#include <vector>

#include "core/content/LevelType.h"
#include "core/managers/SimpleManager.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/reflect/Reflect.h"
#include "game/levels/Level.h"

namespace tapfit {

class LevelsManager final : public SimpleManager {
 public:
  static constexpr std::string_view LevelsManagerDataKey = "LevelsManagerData";

  // The saved progress, stored as a whole: {"levels":[0,1,2],"currentLevelIndex":2}.
  class Data {
   public:
    std::vector<LevelType> levels;  // replaced by the authored sequence at every load; never played from
    int currentLevelIndex = 0;      // levels completed; never wraps (the wrap is applied when it is used)

    REFLECT(Data, FIELD(levels), FIELD(currentLevelIndex))
  };

  LevelsManager() = default;

  // The current level completed / failed.
  engine::Event<> LevelCompleted;
  engine::Event<> LevelFailed;

  // Editor data: the order in which level kinds are played; kinds may repeat.
  std::vector<LevelType> levels;

  // Creates the level at the saved place in the sequence.
  void StartNextLevel();
  // Disposes of the current level and saves the place one further on.
  void FinishLevel();
  // Disposes of the current level and creates one of `level`, leaving the saved place alone.
  void StartLevel(LevelType level);

  // The level in play; none before the first and once it has been disposed of.
  Level* CurrentLevel() const { return currentLevel.Get(); }
  // The kind of the level created last (0 to 8), not its place in the sequence.
  int CurrentLevelIndex() const { return static_cast<int>(currentLevelType); }
  const Data& SavedProgress() const { return data; }

 protected:
  // Reads the saved progress, once, when the manager is created.
  void Awake() override;

 private:
  void CreateLevel(LevelType levelType);
  void DisposeCurrentLevel();
  void SaveData();
  void Level_OnCompleted();
  void Level_OnFailed();

  Data data;
  LevelType currentLevelType = LevelType::Level1;
  engine::Ref<Level> currentLevel;

  REFLECT_DERIVED(LevelsManager, SimpleManager, FIELD(levels))
};

}  // namespace tapfit
