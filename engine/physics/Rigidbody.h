#pragma once
// Puts its object under the physics world's control. A dynamic body moves by forces, gravity and
// contacts and writes its pose back to the transform after each fixed step; a kinematic body follows
// its transform (set it directly or tween it) and pushes dynamic bodies out of the way.
// While disabled or inactive the body is out of the world; it comes back at the transform's pose, at rest.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class PhysicsBody;

class Rigidbody : public Behaviour {
 public:
  ~Rigidbody() override;

  float Mass() const { return mass; }
  // Logs and keeps the current mass for a value that is not positive and finite.
  void SetMass(float value);
  // Linear and angular damping per second (0 = none); negative values log and read as 0.
  float Drag() const { return drag; }
  void SetDrag(float value);
  float AngularDrag() const { return angularDrag; }
  void SetAngularDrag(float value);
  bool UseGravity() const { return useGravity; }
  void SetUseGravity(bool value);
  bool IsKinematic() const { return isKinematic; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints Constraints() const { return constraints; }
  void SetConstraints(RigidbodyConstraints value);

  // Of the centre of mass, world space. A kinematic body reports the motion of its last step.
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  // Radians per second about the world axes.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);

  // The body's world pose; setting it moves the transform and the body at once (a teleport).
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);

  // Ignored on a kinematic body and on one out of the world.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  // In the physics world: enabled on an active object.
  bool IsInWorld() const { return body_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  // Applies the fields to the world's body after a setter changed one.
  void SettingsChanged();

  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // Runtime state while out of the world.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  PhysicsBody* body_ = nullptr;  // the world's record while in the world; set by the world

  REFLECT_DERIVED(Rigidbody, Behaviour, FIELD(mass, attr::SerializeField), FIELD(drag, attr::SerializeField),
                  FIELD(angularDrag, attr::SerializeField), FIELD(useGravity, attr::SerializeField),
                  FIELD(isKinematic, attr::SerializeField), FIELD(constraints, attr::SerializeField))
};

}  // namespace engine
