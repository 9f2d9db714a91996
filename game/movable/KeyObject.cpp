/*
 * Takes one object through repeated rounds of play: a path tween carries it until it is stopped,
 * then it either glides into the target or hands over to its physics copy, which is thrown. Init
 * comes first, since it supplies the target and makes the copy. The path tween is bound to the
 * transform and the glide to the component, so Restart can kill the glide and keep the path tween
 * alive. Both endings raise isBusy and Restart clears it. CopyState lines the copy up with this
 * object before each throw.
 */
#include "game/movable/KeyObject.h"

#include "engine/math/Random.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/debug/CustomDebug.h"
#include "game/collision/CollisionDetector.h"
#include "game/path/TargetPoint.h"

namespace tapfit {
namespace {

// Editor references may be left unassigned; an empty one is passed over.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void KeyObject::Init(TargetPoint* target, float failForce, float torqueForce, float failPause) {
  targetPoint = engine::Ref<TargetPoint>(target);
  timeFailPaused = failPause;
  if (!target) CustomDebug::LogError("KeyObject.Init: no target point to judge its stops.", this);

  KeyObject* clone = keyObjectClone.Get();
  if (clone) {
    CustomDebug::LogWarning("KeyObject.Init: the physics copy exists already; only the values change.", this);
  } else {
    clone = MakeClone();
  }

  forceFail = failForce;
  forceTorque = torqueForce;
  // Without a copy the forces are still stored on this object, and a later Init tries again to
  // make one.
  if (!clone) return;
  clone->forceFail = failForce;
  clone->forceTorque = torqueForce;
}

KeyObject* KeyObject::MakeClone() {
  engine::Transform* own = GetTransform();
  KeyObject* clone = engine::Instantiate(this, own->Parent());
  if (!clone) {
    CustomDebug::LogError("KeyObject.Init: the physics copy could not be made.", this);
    return nullptr;
  }
  clone->GetTransform()->SetPosition(own->Position());
  keyObjectClone = engine::Ref<KeyObject>(clone);
  WatchCloneCollisions(*clone);
  // The copy is hidden except after a miss.
  clone->GetGameObject()->SetActive(false);
  return clone;
}

void KeyObject::WatchCloneCollisions(KeyObject& clone) {
  engine::Rigidbody* body = clone.rigidBody.Get();
  if (!body) {
    CustomDebug::LogError("KeyObject.Init: the copy has no rigid body; its collisions go unheard.", &clone);
    return;
  }
  auto* detector = body->GetGameObject()->AddComponent<CollisionDetector>();
  if (!detector) return;
  // Through a Ref: the body may sit outside the copy's own object and outlive it.
  detector->OnCollisionEvent.Add([copy = engine::Ref<KeyObject>(&clone)](const engine::Collision& collision) {
    if (copy) copy->OnCollisionHadler(collision);
  });
}

void KeyObject::SetToStartPosition(const engine::Vector3& position) {
  // The position has to be set first, because CopyState reads the pose back from this transform.
  GetTransform()->SetPosition(position);
  if (KeyObject* clone = keyObjectClone.Get()) clone->CopyState(*this);
}

void KeyObject::StartMoveByPath(const engine::TweenPath& path, float timeMoving, engine::Ease easeCurve) {
  // A live tween is rewound instead of rebuilt; a second endless tween on the same transform would
  // compete with it for the position.
  if (movingRangeTween && movingRangeTween->IsActive()) {
    movingRangeTween->Restart();
    return;
  }
  if (!firstPathMove) {
    firstPathMove = PathMove{path, timeMoving, easeCurve};
  } else {
    CustomDebug::LogWarning("KeyObject: the path tween was killed from outside; it is made again.", this);
  }
  CreatePathTween(*firstPathMove);
}

void KeyObject::CreatePathTween(const PathMove& move) {
  engine::Tween tween = engine::DOPath(GetTransform(), move.path, move.timeMoving);
  // One loop is one pass: with a timeMoving of 2 the object takes 2 seconds out and 2 seconds
  // back, without end.
  tween.SetEase(move.ease).SetLoops(-1, engine::LoopType::Yoyo);
  movingRangeTween = tween;
}

void KeyObject::StopMovingByPath() {
  engine::Tweens::Pause(GetTransform());
}

void KeyObject::StartSuccessMoving(float time, engine::Ease ease, Callback callBack) {
  TargetPoint* target = targetPoint.Get();
  if (!target) {
    CustomDebug::LogError("KeyObject.StartSuccessMoving: no target point to glide into.", this);
    return;
  }
  // Raised only after the target check, so a call that finds no target does not leave the object
  // marked busy.
  isBusy = true;
  engine::Transform* transform = GetTransform();
  const engine::Vector3 end = target->Position();
  // Axes in the hit test snap at once; the ignored ones carry the visible glide.
  auto seconds = [&](const std::optional<float>& tested) { return tested ? kSnapSeconds : time; };

  engine::Sequence sequence = engine::Tweens::CreateSequence();
  sequence.SetEase(ease).SetTarget(this).OnComplete([self = engine::Ref<KeyObject>(this), callBack] {
    if (self) self->FinishSuccessMoving(callBack);
  });
  // The three axes run side by side and the longest sets the length. With time 0.5 and only Z
  // ignored, X and Y get tweens of 0.1 seconds and Z one of 0.5, so the sequence lasts 0.5. With
  // no axis ignored it lasts 0.1, whatever time says.
  sequence.Join(engine::DOMoveX(transform, end.x, seconds(target->TargetX())));
  sequence.Join(engine::DOMoveY(transform, end.y, seconds(target->TargetY())));
  sequence.Join(engine::DOMoveZ(transform, end.z, seconds(target->TargetZ())));
}

// The callback runs last on purpose: a handler that calls Restart would otherwise have its reset
// undone by the lines that hide the object and show the effect.
void KeyObject::FinishSuccessMoving(const Callback& callBack) {
  SetActive(projection, false);
  if (hideAfterComplete) GetGameObject()->SetActive(false);
  SetActive(fx, true);
  if (callBack) callBack();
}

void KeyObject::StartFailMoving(Callback callBack) {
  isBusy = true;
  KeyObject* clone = keyObjectClone.Get();
  if (clone) clone->GetGameObject()->SetActive(true);
  // This happens with or without a copy, and the delayed callback below is scheduled either way,
  // so the miss is still reported when nothing can be thrown.
  GetGameObject()->SetActive(false);
  if (clone) {
    // CopyState also copies the kinematic flag, so the flag is cleared after it and before Throw;
    // a kinematic body does not respond to forces.
    clone->CopyState(*this);
    if (clone->rigidBody) clone->rigidBody->SetIsKinematic(false);
    const TargetPoint* target = targetPoint.Get();
    clone->Throw(target ? target->GetIgnoringDirection() : engine::Vector3::Zero());
  } else {
    CustomDebug::LogError("KeyObject.StartFailMoving: there is no physics copy to throw.", this);
  }
  // No target, so Restart leaves it running. It reports only while this object exists: a unit destroyed
  // with its level has nobody left to tell.
  engine::Tweens::DelayedCall(
      timeFailPaused,
      [self = engine::Ref<KeyObject>(this), callBack] {
        if (self && callBack) callBack();
      },
      true);
}

void KeyObject::Restart() {
  // Passing false kills the glide without completing it, so FinishSuccessMoving cannot hide the
  // object or report a success after the reset.
  engine::Tweens::Kill(this, false);
  SetActive(projection, true);
  if (KeyObject* clone = keyObjectClone.Get()) clone->GetGameObject()->SetActive(false);
  GetGameObject()->SetActive(true);
  isBusy = false;
  SetActive(fx, false);
}

engine::Vector3 KeyObject::Position() const {
  return GetTransform()->Position();
}

bool KeyObject::IsActivated() const {
  // All three conditions count. Before the first path move there is no tween, and during a glide
  // the object is still shown, so both cases give false; IsBusy is what covers the glide.
  return movingRangeTween && !movingRangeTween->IsPlaying() && !GetGameObject()->ActiveSelf();
}

TargetPoint* KeyObject::Target() const {
  return targetPoint.Get();
}

void KeyObject::CopyState(const KeyObject& example) {
  engine::Rigidbody* body = rigidBody.Get();
  const engine::Rigidbody* model = example.rigidBody.Get();
  if (body && model) {
    body->SetIsKinematic(model->IsKinematic());
    body->SetUseGravity(model->UseGravity());
    // Velocities are zeroed, not copied, so spin and speed left from an earlier throw do not carry
    // into the next one.
    body->SetAngularVelocity(engine::Vector3::Zero());
    body->SetVelocity(engine::Vector3::Zero());
  } else {
    CustomDebug::LogWarning("KeyObject.CopyState: a rigid body is missing; only the pose is copied.", this);
  }
  const engine::Transform* from = example.GetTransform();
  GetTransform()->SetPositionAndRotation(from->Position(), from->Rotation());
  if (projection && example.projection) projection->SetActive(example.projection->ActiveSelf());
}

// The impulse is the direction scaled by forceFail: (0, 0, 1) with a force of 10 gives (0, 0, 10).
// A zero direction gives no push at all.
void KeyObject::Throw(const engine::Vector3& direction) {
  if (!rigidBody) return;
  rigidBody->AddForce(direction * forceFail, engine::ForceMode::Impulse);
}

// Gravity goes on at the first contact and stays on until the next CopyState. One random draw
// serves all three axes, so 0.5 with a forceTorque of 10 gives a torque of (5, 5, 5), and further
// contacts add more.
void KeyObject::OnCollisionHadler(const engine::Collision& /*collision*/) {
  if (rigidBody) rigidBody->SetUseGravity(true);
  SetActive(projection, false);
  if (rigidBody) rigidBody->AddTorque(engine::Vector3(1, 1, 1) * engine::Random::Value() * forceTorque);
}

}  // namespace tapfit
