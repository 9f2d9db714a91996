#pragma once
// The object the player stops with a tap. It travels a path back and forth; on a hit it glides into
// its target, on a miss its physics copy (made once by Init, hidden otherwise) takes its place and is
// thrown. The same component sits on the copy, where only the physics part is used.

#include <optional>

#include "engine/base/Ref.h"
#include "engine/event/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "game/path/TargetPoint.h"

namespace engine {
class Collision;
}

namespace tapfit {

class KeyObject : public engine::Behaviour {
 public:
  using Callback = engine::Delegate<void()>;

  // Seconds in which the axes that take part in the hit test snap onto the target.
  static constexpr float kSnapSeconds = 0.1f;

  // Editor data.
  engine::Ref<engine::GameObject> fx;          // success effect, shown when the glide ends
  engine::Ref<engine::Rigidbody> rigidBody;    // the copy's is the one thrown
  engine::Ref<engine::GameObject> projection;  // shown while in play
  bool hideAfterComplete = false;              // hide this object when its glide ends

  // Makes the physics copy and hands both bodies their forces. Runs once; a second call only takes
  // the new values.
  void Init(TargetPoint* targetPoint, float forceFail, float forceTorque, float timeFailPaused);
  // Puts this object at `position` and the hidden copy at rest on it.
  void SetToStartPosition(const engine::Vector3& position);
  // The first call makes the endless back-and-forth path tween and fixes its route, duration and ease;
  // later calls restart that tween from its beginning and ignore their arguments.
  void StartMoveByPath(const engine::TweenPath& path, float timeMoving, engine::Ease easeCurve);
  // Pauses every tween of this object's transform.
  void StopMovingByPath();
  // The glide into the target; `callBack` runs when it has ended.
  void StartSuccessMoving(float timeSuccessfulMoving, engine::Ease easeSuccessfulMoving, Callback callBack);
  // Throws the copy from where this object stopped; `callBack` runs timeFailPaused seconds of real time
  // later, unless this object has been destroyed by then.
  void StartFailMoving(Callback callBack);
  // Back in play: the glide killed without its end, the copy hidden, this object shown, not busy.
  void Restart();

  // True from the start of a glide or throw until Restart.
  bool IsBusy() const { return isBusy; }
  engine::Vector3 Position() const;
  // Put and taken out of play: the path tween exists and is not playing, and this object is hidden.
  bool IsActivated() const;

  // The physics copy; empty before Init and on the copy itself.
  KeyObject* KeyObjectClone() const { return keyObjectClone.Get(); }
  // The path tween; empty until the first StartMoveByPath.
  const std::optional<engine::Tween>& MovingRangeTween() const { return movingRangeTween; }
  TargetPoint* Target() const;
  float ForceFail() const { return forceFail; }
  float ForceTorque() const { return forceTorque; }
  float TimeFailPaused() const { return timeFailPaused; }

 private:
  // The path tween's settings, kept from the first StartMoveByPath.
  struct PathMove {
    engine::TweenPath path;
    float timeMoving = 0;
    engine::Ease ease = engine::Ease::Linear;
  };

  KeyObject* MakeClone();
  void WatchCloneCollisions(KeyObject& clone);
  void CreatePathTween(const PathMove& move);
  void FinishSuccessMoving(const Callback& callBack);

  // On the copy.
  void CopyState(const KeyObject& example);
  void Throw(const engine::Vector3& direction);
  void OnCollisionHadler(const engine::Collision& collision);

  engine::Ref<KeyObject> keyObjectClone;
  std::optional<engine::Tween> movingRangeTween;
  std::optional<PathMove> firstPathMove;
  engine::Ref<TargetPoint> targetPoint;
  float forceFail = 10.0f;
  float forceTorque = 10.0f;
  float timeFailPaused = 1.0f;
  bool isBusy = false;

  REFLECT_DERIVED(KeyObject, engine::Behaviour, FIELD(fx), FIELD(rigidBody), FIELD(projection),
                  FIELD(hideAfterComplete))
};

}  // namespace tapfit
