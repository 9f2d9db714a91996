#include "core/managers/GameManager.h"

#include <algorithm>
#include <string>

#include "core/app/ApplicationManager.h"
#include "core/content/ContentStorage.h"
#include "core/content/ObjectCreator.h"
#include "engine/object/ObjectOps.h"
#include "foundation/debug/CustomDebug.h"
// The one reach into the game layer: the typed shortcuts to its simple managers.
#include "game/controller/GameController.h"
#include "game/levels/LevelsManager.h"

namespace tapfit {

void GameManager::LockTouches(const engine::Object* target) {
  if (!IsHolder(target)) lockTouchObjects.emplace_back(target);
  SetIsTouchLocked(true);
}

void GameManager::UnlockTouches(const engine::Object* target) {
  std::erase_if(lockTouchObjects, [](const auto& holder) { return holder == nullptr; });
  if (target) std::erase_if(lockTouchObjects, [target](const auto& holder) { return holder == target; });
  if (lockTouchObjects.empty()) SetIsTouchLocked(false);
}

void GameManager::ForceUnlockTouches() {
  lockTouchObjects.clear();
  SetIsTouchLocked(false);
}

void GameManager::SetIsTouchLocked(bool value) {
  if (value == isTouchLocked) return;
  isTouchLocked = value;
  OnTouchLockChanged.Raise(value);
}

void GameManager::Initialize() {
  AlwaysExistingManager<GameManager>::Initialize();
  ApplicationManager::OnApplicationStarted.Add({this, &GameManager::ApplicationManager_OnApplicationStarted});
}

void GameManager::OnDestroy() {
  AlwaysExistingManager<GameManager>::OnDestroy();
  // The start is announced once, but a destroyed manager must not be left on the list.
  ApplicationManager::OnApplicationStarted.Remove(
      {this, &GameManager::ApplicationManager_OnApplicationStarted});
}

void GameManager::ApplicationManager_OnApplicationStarted() {
  // Creating the game controller starts the game; without a template the error is logged and the rest
  // of the start-up goes on.
  GameController();
}

LevelsManager* GameManager::Level() {
  return GetSimpleManager<LevelsManager>(SimpleManagerType::LevelManager);
}

tapfit::GameController* GameManager::GameController() {
  return GetSimpleManager<tapfit::GameController>(SimpleManagerType::GameController);
}

SimpleManager* GameManager::GetSimpleManager(SimpleManagerType type) {
  if (auto it = managersCache.find(type); it != managersCache.end() && it->second) return it->second.Get();
  if (!ContentStorage::Instance().PrefabByType(type)) {
    CustomDebug::LogErrorFormat("No SimpleManager {0}", engine::EnumName(type));
    return nullptr;
  }
  return CreateManager(type);
}

SimpleManager* GameManager::CreateManager(SimpleManagerType type) {
  const engine::Ref<engine::GameObject> prefab = ContentStorage::Instance().PrefabByType(type);
  engine::GameObject* created = ObjectCreator::CreateObject(prefab, GetTransform(), false, true);
  SimpleManager* manager = created ? created->GetComponent<SimpleManager>() : nullptr;
  if (!manager) {
    CustomDebug::LogErrorFormat("The template of SimpleManager {0} has no SimpleManager component",
                                engine::EnumName(type));
    // Not left half set up under the game manager.
    if (created) engine::Destroy(created);
    return nullptr;
  }
  manager->Initialize();
  managersCache[type] = manager;
  return manager;
}

bool GameManager::IsHolder(const engine::Object* target) const {
  return std::any_of(lockTouchObjects.begin(), lockTouchObjects.end(),
                     [target](const auto& holder) { return holder == target; });
}

}  // namespace tapfit
