/*
 * Turns finger reports into one position history per finger id, in a map whose entries live from
 * the touch-down until the end event has finished. An accepted down or move stores its sample
 * before raising its event, so subscribers find the new position last in the record.
 */
#include "core/touch/TouchManager.h"

#include "engine/time/Time.h"

namespace tapfit {

void TouchManager::TouchBegan(int fingerId, engine::Vector2 screenPosition) {
  if (IsActive(fingerId)) return;
  auto info =
      std::make_shared<TouchInfo>(TouchInfo::FingerPositionInfo(screenPosition, engine::Time::GameTime()));
  touchInfo.emplace(fingerId, ActiveTouch{info});
  OnTouchBegan.Raise(fingerId, *info);
}

void TouchManager::TouchMoved(int fingerId, engine::Vector2 screenPosition) {
  auto it = touchInfo.find(fingerId);
  if (it == touchInfo.end()) return;
  // This copy keeps the record alive through the raise: a subscriber may call TouchEnded for the
  // finger, which erases the map entry and leaves `it` dangling.
  const std::shared_ptr<TouchInfo> info = it->second.info;
  info->AddPosition(TouchInfo::FingerPositionInfo(screenPosition, engine::Time::GameTime()));
  OnTouchMove.Raise(fingerId, *info);
}

void TouchManager::TouchEnded(int fingerId) {
  auto it = touchInfo.find(fingerId);
  // A subscriber of OnTouchEnded ending the same finger again gets nothing: one end per touch.
  if (it == touchInfo.end() || it->second.ending) return;
  it->second.ending = true;
  const std::shared_ptr<TouchInfo> info = it->second.info;
  OnTouchEnded.Raise(fingerId, *info);
  // Erased only after the raise, so a TouchBegan for the same id from inside OnTouchEnded still
  // finds the finger active and is ignored.
  touchInfo.erase(fingerId);
}

void TouchManager::EmulateDragBegan(int fingerId, engine::Vector2 position) {
  if (!IsActive(fingerId)) TouchBegan(fingerId, position);
}

void TouchManager::EmulateDrag(int fingerId, engine::Vector2 position) {
  if (IsActive(fingerId)) TouchMoved(fingerId, position);
}

void TouchManager::EmulateDragEnd(int fingerId) {
  if (IsActive(fingerId)) TouchEnded(fingerId);
}

}  // namespace tapfit
