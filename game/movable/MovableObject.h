#pragma once
// One unit of play in a level: a key object travelling a path, the target that judges its stop, and
// the tuning of its motion. A tap puts it (PutIt); the unit then reports success after the glide or
// failure after a pause, and does nothing more until Restart.

#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Ease.h"
#include "game/movable/KeyObject.h"
#include "game/path/MovingPath.h"
#include "game/path/PathPoint.h"
#include "game/path/TargetPoint.h"

namespace tapfit {

class MovableObject : public engine::Behaviour {
 public:
  // Raised when the key object has finished its glide into the target.
  engine::Event<> OnSuccessEvent;
  // Raised timeFailPaused seconds (real time) after a miss.
  engine::Event<> OnFailEvent;

  // Editor data.
  engine::Ref<MovingPath> path;
  engine::Ref<TargetPoint> targetPoint;
  engine::Ref<KeyObject> movingObject;
  float timePathMoving = 2.0f;  // seconds for one pass along the path
  engine::Ease easePathMoving = engine::Ease::Linear;
  float timeFinishMoving = 0.5f;  // seconds of the success glide
  engine::Ease easeFinishMoving = engine::Ease::OutQuad;
  float forceFail = 10.0f;      // impulse given to the thrown copy
  float forceTorque = 10.0f;    // scale of the spin the copy gets on each collision
  float timeFailPaused = 1.0f;  // seconds between a miss and OnFailEvent

  // Puts the key object at the start of the path and sets it moving (again); nothing once it is out of
  // play.
  void StartMoveByPath();
  // The player's tap: ignored unless the key object is moving.
  void PutIt();
  // Back to the starting state, the key object moving.
  void Restart();

  // Editor commands: a new "Path Point" marker under the path, appended to it.
  void AddNextPoint();
  PathPoint* CreateNewPoint();

 protected:
  void Awake() override;

 private:
  // False, with a log line, when the editor data this operation needs is missing.
  bool HasParts(const char* operation) const;

  REFLECT_DERIVED(MovableObject, engine::Behaviour, FIELD(path), FIELD(targetPoint), FIELD(movingObject),
                  FIELD(timePathMoving), FIELD(easePathMoving), FIELD(timeFinishMoving),
                  FIELD(easeFinishMoving), FIELD(forceFail), FIELD(forceTorque), FIELD(timeFailPaused))
};

}  // namespace tapfit
