/*
 * Keeps the player's place in the authored level sequence and owns the level in play. Awake loads
 * the place, StartNextLevel creates the level found there, and FinishLevel disposes of it,
 * advances the place and saves. The level's events are only relayed, so moving on takes a call to
 * FinishLevel and then StartNextLevel. Both ways of starting a level first dispose of the one in
 * play.
 */
#include "game/levels/LevelsManager.h"

#include <optional>
#include <string>

#include "core/content/ContentStorage.h"
#include "core/content/ObjectCreator.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void LevelsManager::Awake() {
  if (levels.empty())
    CustomDebug::LogError("LevelsManager: the authored level sequence is empty; no level can start.", this);

  std::optional<Data> stored = CustomPlayerPrefs::GetObjectValue<Data>(LevelsManagerDataKey);
  if (!stored) {
    // No value comes back both when nothing is stored and when the text cannot be read; the raw
    // string tells them apart, so a first launch gives no warning.
    if (!CustomPlayerPrefs::GetString(LevelsManagerDataKey).empty())
      CustomDebug::LogWarning("LevelsManager: the saved progress under \"" +
                                  std::string(LevelsManagerDataKey) +
                                  "\" does not read; play starts again from the first level.",
                              this);
    data = Data{levels, 0};
    CustomPlayerPrefs::SetObjectValue(LevelsManagerDataKey, data, true);
    return;
  }
  data = std::move(*stored);
  // The stored sequence is never played: an update may have changed the authored one.
  data.levels = levels;
  // The remainder of a negative number is negative in C++: -1 % 3 is -1, which as std::size_t
  // would index far outside the sequence.
  if (data.currentLevelIndex < 0) {
    CustomDebug::LogWarning("LevelsManager: the saved place " + std::to_string(data.currentLevelIndex) +
                                " is negative; play starts again from the first level.",
                            this);
    data.currentLevelIndex = 0;
  }
}

void LevelsManager::StartNextLevel() {
  if (data.levels.empty()) {
    CustomDebug::LogError("LevelsManager.StartNextLevel: the level sequence is empty.", this);
    return;
  }
  if (CurrentLevel()) {
    // Two levels would play at once, the old one still reporting here.
    CustomDebug::LogWarning(
        "LevelsManager.StartNextLevel: a level is still in play; it is disposed of first.", this);
    DisposeCurrentLevel();
  }
  const auto count = static_cast<int>(data.levels.size());
  // The place keeps growing and the remainder wraps it: with three levels, place 7 plays index 1,
  // the second level. The empty check above keeps the divisor from being zero.
  CreateLevel(data.levels[static_cast<std::size_t>(data.currentLevelIndex % count)]);
}

void LevelsManager::FinishLevel() {
  DisposeCurrentLevel();
  data.currentLevelIndex += 1;
  SaveData();
}

// Leaves the saved place untouched, so a later StartNextLevel resumes where the sequence stood.
void LevelsManager::StartLevel(LevelType level) {
  DisposeCurrentLevel();
  CreateLevel(level);
}

void LevelsManager::CreateLevel(LevelType levelType) {
  // Recorded before the lookup, so after a failed creation it names the type that was asked for
  // while currentLevel stays empty.
  currentLevelType = levelType;
  const engine::Ref<engine::GameObject> prefab = ContentStorage::Instance().PrefabByType(levelType);
  if (!prefab) {
    CustomDebug::LogErrorFormat("LevelsManager: no template for {0}", engine::EnumName(levelType));
    return;
  }
  engine::GameObject* created = ObjectCreator::CreateObject(prefab, GetTransform(), false, true);
  Level* level = created ? created->GetComponent<Level>() : nullptr;
  if (!level) {
    CustomDebug::LogErrorFormat("LevelsManager: the template of {0} has no Level on its root",
                                engine::EnumName(levelType));
    // Nothing would refer to this object any more, and it would stay in the scene.
    if (created) engine::Destroy(created);
    return;
  }
  currentLevel = level;
  level->Completed.Add({this, &LevelsManager::Level_OnCompleted});
  level->Failed.Add({this, &LevelsManager::Level_OnFailed});
}

void LevelsManager::DisposeCurrentLevel() {
  Level* level = currentLevel.Get();
  if (!level) return;
  // Unsubscribed first, because the object lives until the end of the frame and could still report
  // in that time.
  level->Completed.Remove({this, &LevelsManager::Level_OnCompleted});
  level->Failed.Remove({this, &LevelsManager::Level_OnFailed});
  engine::Destroy(level->GetGameObject());
  // It goes at the end of the frame; from now on it already counts as absent.
  currentLevel = nullptr;
}

void LevelsManager::SaveData() {
  CustomPlayerPrefs::SetObjectValue(LevelsManagerDataKey, data, false);
}

void LevelsManager::Level_OnCompleted() {
  LevelCompleted.Raise();
}

void LevelsManager::Level_OnFailed() {
  LevelFailed.Raise();
}

}  // namespace tapfit
