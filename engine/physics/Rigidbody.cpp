/*
 * Lets game code set up and push a simulated body. Setters store their field and, while body_ is
 * set, have the world apply it; motion calls first make the world build pending changes, then act
 * on the Bullet object. body_ links the component to its record and is null outside the world,
 * where velocities are kept in the component and forces are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsBody.h"

namespace engine {
namespace {

// The Bullet body to act on now: built, and moved by the simulation (not kinematic).
btRigidBody* DynamicObject(PhysicsBody* body) {
  if (!body || !body->object || body->kind != BodyKind::Dynamic) return nullptr;
  return body->object.get();
}

// NaN fails the comparison too, so it is logged and replaced by 0 just like -2.
float NonNegative(float value, const char* what, const Rigidbody* context) {
  if (value >= 0) return value;
  Log::Warning(std::string("Rigidbody: ") + what + " " + std::to_string(value) + " is negative; 0 is used.",
               context);
  return 0;
}

}  // namespace

Rigidbody::~Rigidbody() {
  // Freed without its disable call: the world must not keep a record of it.
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Unregister(this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Current().Register(this);
}

// Uses CurrentOrNull so that disabling during shutdown doesn't create a world just to leave it.
void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->Unregister(this);
}

// Outside the world the field alone is enough, because the world reads the fields when it builds
// the body.
void Rigidbody::SettingsChanged() {
  if (body_) PhysicsWorld::Current().ApplySettings(this);
}

void Rigidbody::SetMass(float value) {
  if (!std::isfinite(value) || value <= 0) {
    Log::Warning(
        "Rigidbody: mass " + std::to_string(value) + " is not positive; kept " + std::to_string(mass) + ".",
        this);
    return;
  }
  mass = value;
  SettingsChanged();
}

void Rigidbody::SetDrag(float value) {
  drag = NonNegative(value, "drag", this);
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float value) {
  angularDrag = NonNegative(value, "angular drag", this);
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity = value;
  SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
  isKinematic = value;
  SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints = value;
  SettingsChanged();
}

// Once built, the Bullet object holds the true value; velocity_ may be stale by then.
Vector3 Rigidbody::Velocity() const {
  if (body_ && body_->object) return FromBullet(body_->object->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // Stored before EnsureBuilt, since a first build starts the body with this value. That also
  // keeps a velocity set while the component is out of the world.
  velocity_ = velocity;
  if (!body_) return;
  PhysicsWorld::Current().EnsureBuilt();
  if (!body_ || !body_->object) return;
  body_->object->setLinearVelocity(ToBullet(velocity));
  // A zero velocity doesn't wake a sleeping body.
  if (body_->kind == BodyKind::Dynamic && velocity.SqrMagnitude() > 0) body_->object->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  if (body_ && body_->object) return FromBullet(body_->object->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  angularVelocity_ = velocity;
  if (!body_) return;
  PhysicsWorld::Current().EnsureBuilt();
  if (!body_ || !body_->object) return;
  body_->object->setAngularVelocity(ToBullet(velocity));
  if (body_->kind == BodyKind::Dynamic && velocity.SqrMagnitude() > 0) body_->object->activate(true);
}

Vector3 Rigidbody::Position() const {
  return GetTransform()->Position();
}

// The transform must be set first, because Teleport reads the pose from it.
void Rigidbody::SetPosition(const Vector3& position) {
  GetTransform()->SetPosition(position);
  if (body_) PhysicsWorld::Current().Teleport(this);
}

Quaternion Rigidbody::Rotation() const {
  return GetTransform()->Rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
  GetTransform()->SetRotation(rotation);
  if (body_) PhysicsWorld::Current().Teleport(this);
}

// Force and Acceleration add up until the step integrates them; the other two modes change the
// velocity at once. For a free body of mass 2, a value of 10 and a step of 0.02 s, the change in
// speed is 0.1 for Force, 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!body_) return;
  PhysicsWorld::Current().EnsureBuilt();
  btRigidBody* object = DynamicObject(body_);
  if (!object) return;
  const btVector3 value = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      object->applyCentralForce(value);
      break;
    case ForceMode::Acceleration:
      // Multiplying by the mass cancels Bullet's later division by it. The applied mass is used
      // because that is what the Bullet object was given.
      object->applyCentralForce(value * body_->applied.mass);
      break;
    case ForceMode::Impulse:
      object->applyCentralImpulse(value);
      break;
    case ForceMode::VelocityChange:
      // setLinearVelocity ignores the linear factor, so it is multiplied in to keep frozen axes
      // frozen: a factor of 0 on x turns a change of 3 into 0.
      object->setLinearVelocity(object->getLinearVelocity() + value * object->getLinearFactor());
      break;
  }
  // Bullet doesn't integrate a sleeping body, so without this the push would have no effect.
  object->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!body_) return;
  PhysicsWorld::Current().EnsureBuilt();
  btRigidBody* object = DynamicObject(body_);
  if (!object) return;
  const btVector3 value = ToBullet(torque);
  switch (mode) {
    case ForceMode::Force:
      object->applyTorque(value);
      break;
    case ForceMode::Acceleration:
      // Bullet has no torque that ignores inertia; the world adds it to the spin as the step begins.
      body_->pendingAngularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      object->applyTorqueImpulse(value);
      break;
    case ForceMode::VelocityChange:
      object->setAngularVelocity(object->getAngularVelocity() + value * object->getAngularFactor());
      break;
  }
  object->activate(true);
}

void Rigidbody::Sleep() {
  if (!body_) return;
  PhysicsWorld::Current().EnsureBuilt();
  btRigidBody* object = DynamicObject(body_);
  if (!object) return;
  // Bullet wakes a body that still moves at its next step.
  object->setLinearVelocity(btVector3(0, 0, 0));
  object->setAngularVelocity(btVector3(0, 0, 0));
  object->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (!body_) return;
  PhysicsWorld::Current().EnsureBuilt();
  if (btRigidBody* object = DynamicObject(body_)) object->activate(true);
}

// Doesn't build pending changes, so a body that is kinematic, unbuilt or out of the world simply
// reads as awake.
bool Rigidbody::IsSleeping() const {
  const btRigidBody* object = DynamicObject(body_);
  return object && object->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
