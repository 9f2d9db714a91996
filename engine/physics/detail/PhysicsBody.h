#pragma once
// The world's record of one Bullet object: a rigid body with the compound of its colliders, a static
// collider, or a trigger volume. It says what the object stands for, holds the Bullet parts, and keeps
// the pose it last took from (or gave to) the transform. Only the physics module includes this file.

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class BodyKind {
  Dynamic,    // a rigid body moved by the simulation
  Kinematic,  // a rigid body that follows its transform
  Static,     // a collider without a body
  Trigger,    // a trigger collider; follows its own transform, pushes nothing
};

// The rigid body fields as last given to Bullet, so a change made behind the setters' back is seen.
struct BodySettings {
  float mass = 1;
  float drag = 0;
  float angularDrag = 0;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  bool operator==(const BodySettings&) const = default;
};

class PhysicsBody {
 public:
  struct Member {
    Ref<Collider> collider;
    ColliderShape shape;  // in the frame transform's space, before the centre-of-mass shift
    std::unique_ptr<btCollisionShape> solid;
  };

  PhysicsBody(BodyKind kind, Ref<Rigidbody> rigidbody, Ref<Collider> own);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  bool IsRigidbody() const { return kind == BodyKind::Dynamic || kind == BodyKind::Kinematic; }
  // The transform whose pose this object takes: the rigid body's, or the own collider's.
  Transform* Frame() const;
  // The collider behind a child of the compound; nullptr for an index Bullet did not set.
  Collider* MemberCollider(int index) const;
  const Ref<Collider>* MemberRef(int index) const;

  // Builds the solids, the compound (when there are several) and the Bullet object from `members`,
  // keeping an existing object's velocities. The object must be out of the Bullet world.
  void Build();
  // Gives Bullet the rigid body's fields and remembers them in `applied`; for a rigid body whose
  // kinematic flag flips, the object must be out of the Bullet world.
  void ApplySettings(const BodySettings& settings, const btVector3& gravity);

  // Places the Bullet object at a transform pose. A teleport leaves no velocity behind on a
  // kinematic body; otherwise a kinematic body's move becomes its velocity for the next step.
  void PlaceAt(const Vector3& position, const Quaternion& rotation, bool teleport);
  // The transform pose that matches the Bullet object's pose.
  void TransformPose(Vector3& position, Quaternion& rotation) const;

  BodyKind kind;
  Ref<Rigidbody> rigidbody;  // the body this is; for a trigger the body it rides on (may be empty)
  Ref<Collider> own;         // static and trigger records: their one collider
  std::vector<Member> members;

  std::unique_ptr<btCompoundShape> compound;  // null when the object has exactly one solid
  // Solids of members that left, kept until the next Build since the current compound points at them.
  std::vector<std::unique_ptr<btCollisionShape>> retired;
  std::unique_ptr<btRigidBody> object;
  btTransform principal = btTransform::getIdentity();  // centre of mass and principal axes in the frame
  btTransform principalInverse = btTransform::getIdentity();
  btVector3 unitInertia{0.1f, 0.1f, 0.1f};  // inertia of the compound per unit of mass

  BodySettings applied;
  bool inWorld = false;    // added to the Bullet world
  bool shapeDirty = true;  // members changed since the last Build
  bool posed = false;      // lastPosition and lastRotation hold a pose
  Vector3 lastPosition;    // transform pose last synced, compared exactly to spot a move
  Quaternion lastRotation;

  // Per-step values.
  bool activeBefore = false;  // awake when the step began
  Vector3 velocityBefore;     // linear velocity when the step began
  Vector3 pendingAngularAcceleration;
};

}  // namespace engine
