/*
 * Forwards pointer events to the TouchManager while noting which fingers it began, and turns each
 * touch-lock change into the opposite active state of the event system. Both pieces of state are
 * settled in OnDisable, which first releases an event system still held off and then ends the
 * noted touches.
 */
#include "core/touch/TouchesHandler.h"

#include <algorithm>

#include "core/managers/GameManager.h"
#include "core/touch/TouchManager.h"
#include "engine/object/GameObject.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void TouchesHandler::OnPointerDown(const engine::PointerEventData& eventData) {
  // A press asks for Instance, while up, drag and disable use InstanceIfExist, because only a
  // press has a new touch to record.
  TouchManager* manager = TouchManager::Instance();
  if (!manager) return;
  manager->TouchBegan(eventData.pointerId, eventData.position);
  // A repeated down of the same finger must not add a second entry, so the list holds each id
  // once.
  if (std::find(begunFingers_.begin(), begunFingers_.end(), eventData.pointerId) == begunFingers_.end()) {
    begunFingers_.push_back(eventData.pointerId);
  }
}

void TouchesHandler::OnPointerUp(const engine::PointerEventData& eventData) {
  std::erase(begunFingers_, eventData.pointerId);
  // A manager that does not exist has no touch to end; do not make one for it.
  if (TouchManager* manager = TouchManager::InstanceIfExist()) manager->TouchEnded(eventData.pointerId);
}

void TouchesHandler::OnBeginDrag(const engine::PointerEventData& /*eventData*/) {}

void TouchesHandler::OnDrag(const engine::PointerEventData& eventData) {
  if (TouchManager* manager = TouchManager::InstanceIfExist()) {
    manager->TouchMoved(eventData.pointerId, eventData.position);
  }
}

void TouchesHandler::OnEnable() {
  GameManager::OnTouchLockChanged.Add(
      engine::Delegate<void(bool)>(this, &TouchesHandler::GameManager_OnTouchLockChanged));
  // Enabled during a lock: the lock holds for this handler too.
  const GameManager* gameManager = GameManager::InstanceIfExist();
  if (gameManager && gameManager->IsTouchLocked()) SetEventSystemActive(false);
}

void TouchesHandler::OnDisable() {
  GameManager::OnTouchLockChanged.Remove(
      engine::Delegate<void(bool)>(this, &TouchesHandler::GameManager_OnTouchLockChanged));
  // If our own SetActive call is what disabled this handler, that call is still running;
  // `switching_` then stops a nested attempt to turn the same object back on.
  if (holdsEventSystemOff_ && !switching_) SetEventSystemActive(true);
  std::vector<int> fingers;
  // Emptied into a local list first: TouchEnded raises OnTouchEnded, and a subscriber that reaches
  // this handler could change begunFingers_ during the loop.
  fingers.swap(begunFingers_);
  TouchManager* manager = TouchManager::InstanceIfExist();
  for (int fingerId : fingers) {
    if (manager) manager->TouchEnded(fingerId);
  }
}

void TouchesHandler::GameManager_OnTouchLockChanged(bool isLocked) {
  SetEventSystemActive(!isLocked);
}

void TouchesHandler::SetEventSystemActive(bool active) {
  engine::EventSystem* system = eventSystem.Get();
  if (!system) {
    CustomDebug::LogWarning("TouchesHandler: no event system to switch", this);
    return;
  }
  // Both flags are set before SetActive because OnDisable reads them and can run inside that call.
  holdsEventSystemOff_ = !active;
  switching_ = true;
  system->GetGameObject()->SetActive(active);
  switching_ = false;
}

}  // namespace tapfit
