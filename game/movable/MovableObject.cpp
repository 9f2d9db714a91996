/*
 * Connects the path, the target and the key object into one playable unit. Awake hands the key
 * object its target and forces, StartMoveByPath sets it travelling, and PutIt stops it and lets
 * the target choose between glide and throw. Each of these steps is skipped with a log line when a
 * part it needs is missing.
 */
#include "game/movable/MovableObject.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void MovableObject::Awake() {
  if (!movingObject) {
    CustomDebug::LogError("MovableObject '" + Name() + "': no key object to set up.", this);
    return;
  }
  movingObject->Init(targetPoint.Get(), forceFail, forceTorque, timeFailPaused);
}

bool MovableObject::HasParts(const char* operation) const {
  const char* missing = !movingObject  ? "key object"
                        : !path        ? "path"
                        : !targetPoint ? "target point"
                                       : nullptr;
  if (!missing) return true;
  CustomDebug::LogError("MovableObject '" + Name() + "'." + operation + ": no " + missing + ".", this);
  return false;
}

void MovableObject::StartMoveByPath() {
  if (!HasParts("StartMoveByPath")) return;
  if (movingObject->IsActivated()) return;
  movingObject->SetToStartPosition(path->StartPosition());
  movingObject->StartMoveByPath(path->Path(), timePathMoving, easePathMoving);
}

void MovableObject::PutIt() {
  if (!HasParts("PutIt")) return;
  // IsBusy is needed as well: during a glide the object is still visible, so IsActivated is false.
  if (movingObject->IsActivated() || movingObject->IsBusy()) return;
  // Stopping comes before the hit test, so the position judged is the resting one and the path
  // tween does not pull against the glide.
  movingObject->StopMovingByPath();
  // Who hears about this put is fixed now, whatever subscribes or leaves later.
  if (targetPoint->CheckHitOnSuccess(movingObject->Position())) {
    movingObject->StartSuccessMoving(timeFinishMoving, easeFinishMoving, OnSuccessEvent.Snapshot());
  } else {
    movingObject->StartFailMoving(OnFailEvent.Snapshot());
  }
}

void MovableObject::Restart() {
  if (!HasParts("Restart")) return;
  // This must precede StartMoveByPath, which returns early while the object is hidden with its
  // path tween paused.
  movingObject->Restart();
  StartMoveByPath();
}

PathPoint* MovableObject::CreateNewPoint() {
  if (!path) {
    CustomDebug::LogError("MovableObject '" + Name() + "'.CreateNewPoint: no path to add to.", this);
    return nullptr;
  }
  engine::GameObject* marker = engine::GameObject::Create("Path Point");
  auto* point = marker->AddComponent<PathPoint>();
  marker->GetTransform()->SetParent(path->GetTransform());
  return point;
}

void MovableObject::AddNextPoint() {
  PathPoint* point = CreateNewPoint();
  // A point is returned only when path is set, so path needs no check of its own here.
  if (point) path->AddKeyPointToPath(point);
}

}  // namespace tapfit
