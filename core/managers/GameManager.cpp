#include "core/managers/GameManager.h"

#include <algorithm>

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

bool GameManager::IsHolder(const engine::Object* target) const {
  return std::any_of(lockTouchObjects.begin(), lockTouchObjects.end(),
                     [target](const auto& holder) { return holder == target; });
}

}  // namespace tapfit
