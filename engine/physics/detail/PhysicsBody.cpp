/*
 * Keeps one Bullet rigid body in step with the engine object it stands for. Build makes solids
 * from the members and finds the centre of mass, ApplySettings hands over mass, gravity, drag and
 * frozen axes, and PlaceAt and TransformPose convert between the transform's pose and Bullet's.
 * They share principal and unitInertia, which Build sets, so after a rebuild ApplySettings and
 * PlaceAt must run again before the new values reach Bullet.
 */
#include "engine/physics/detail/PhysicsBody.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"

namespace engine {
namespace {

// Below this a dimension would leave Bullet a degenerate solid.
constexpr float kMinDimension = 1e-4f;
constexpr float kFriction = 0.6f;
// Speeds under which a body may fall asleep (m/s, rad/s); Bullet's own are too high for slow drifts.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// The extents hold half sizes for a box and the radius in x for a sphere. A capsule has its radius
// in x and, in y, the length between the cap centres, caps not counted.
std::unique_ptr<btCollisionShape> MakeSolid(const ColliderShape& shape) {
  const Vector3& e = shape.extents;
  switch (shape.kind) {
    case ColliderShape::Kind::Box:
      return std::make_unique<btBoxShape>(btVector3(
          std::max(e.x, kMinDimension), std::max(e.y, kMinDimension), std::max(e.z, kMinDimension)));
    case ColliderShape::Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(e.x, kMinDimension));
    case ColliderShape::Kind::Capsule: {
      const float radius = std::max(e.x, kMinDimension);
      if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, e.y);
      if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, e.y);
      return std::make_unique<btCapsuleShape>(radius, e.y);
    }
  }
  return std::make_unique<btSphereShape>(kMinDimension);
}

// Bullet scales velocity by (1 - d)^dt each step; this makes drag an exponential decay rate.
btScalar DampingFor(float drag) {
  // Drag 2 gives 1 - e^-2, about 0.865; Bullet then keeps 0.135^dt of the speed, which is e^(-2
  // dt). Negative drag counts as 0.
  return static_cast<btScalar>(std::clamp(1.0f - std::exp(-std::max(0.0f, drag)), 0.0f, 1.0f));
}

btVector3 FreeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
  return {HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f,
          HasConstraint(set, z) ? 0.0f : 1.0f};
}

}  // namespace

PhysicsBody::PhysicsBody(BodyKind kind, Ref<Rigidbody> rigidbody, Ref<Collider> own)
    : kind(kind), rigidbody(std::move(rigidbody)), own(std::move(own)) {}

PhysicsBody::~PhysicsBody() = default;

Transform* PhysicsBody::Frame() const {
  if (IsRigidbody()) {
    Rigidbody* body = rigidbody.Get();
    return body ? body->GetTransform() : nullptr;
  }
  Collider* collider = own.Get();
  return collider ? collider->GetTransform() : nullptr;
}

// With one member Build uses the bare solid, so Bullet has no child index to give and -1 then
// means members[0]. With three members -1 gives nullptr.
const Ref<Collider>* PhysicsBody::MemberRef(int index) const {
  if (index < 0 || index >= static_cast<int>(members.size())) {
    // A single child is all Bullet can have meant.
    if (members.size() != 1) return nullptr;
    index = 0;
  }
  return &members[index].collider;
}

Collider* PhysicsBody::MemberCollider(int index) const {
  const Ref<Collider>* ref = MemberRef(index);
  return ref ? ref->Get() : nullptr;
}

void PhysicsBody::Build() {
  const int count = static_cast<int>(members.size());
  std::vector<std::unique_ptr<btCollisionShape>> solids;
  std::vector<btTransform> poses;
  solids.reserve(count);
  poses.reserve(count);
  float totalVolume = 0;
  for (const Member& member : members) {
    solids.push_back(MakeSolid(member.shape));
    poses.push_back(ToBullet(member.shape.position, member.shape.rotation));
    totalVolume += member.shape.Volume();
  }

  principal.setIdentity();
  unitInertia.setValue(0.1f, 0.1f, 0.1f);  // a body without colliders turns like a unit-mass ball
  std::unique_ptr<btCompoundShape> shape;
  btCollisionShape* top = nullptr;
  if (count == 1) {
    // One solid needs no compound: the Bullet frame sits on it, which is also its centre of mass.
    principal = poses[0];
    if (IsRigidbody()) solids[0]->calculateLocalInertia(1, unitInertia);
    top = solids[0].get();
  } else {
    if (IsRigidbody() && count > 0) {
      // Unit total mass, shared by volume: the centre of mass, principal axes and inertia per kilogram.
      btCompoundShape placed(false, count);
      std::vector<btScalar> masses;
      masses.reserve(count);
      for (int i = 0; i < count; ++i) {
        placed.addChildShape(poses[i], solids[i].get());
        // Volumes 1 and 3 give masses 0.25 and 0.75; without any volume the shares are equal,
        // which avoids dividing by zero.
        masses.push_back(totalVolume > 0 ? members[i].shape.Volume() / totalVolume : 1.0f / count);
      }
      placed.calculatePrincipalAxisTransform(masses.data(), principal, unitInertia);
    }
    shape = std::make_unique<btCompoundShape>(true, count);
    // Moves the children so that the compound's origin is the centre of mass: with an unrotated
    // principal at (1, 0, 0), a solid at (3, 0, 0) lands at (2, 0, 0).
    const btTransform toPrincipal = principal.inverse();
    for (int i = 0; i < count; ++i)
      shape->addChildShape(toPrincipal * poses[i], solids[i].get());
    top = shape.get();
  }
  principalInverse = principal.inverse();

  if (!object) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, top, btVector3(0, 0, 0));
    info.m_friction = kFriction;
    object = std::make_unique<btRigidBody>(info);
    // ContactTracker gets from a manifold back to this record through the pointer, so the record
    // must stay at one address.
    object->setUserPointer(this);
    object->setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (kind == BodyKind::Trigger) {
      object->setCollisionFlags((object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
      // Bullet skips pairs in which neither object is awake, so a trigger that never sleeps still
      // notices sleeping bodies.
      object->forceActivationState(DISABLE_DEACTIVATION);
    }
  } else {
    object->setCollisionShape(top);
  }
  // The old compound goes before the old solids it points at.
  std::unique_ptr<btCompoundShape> oldCompound = std::move(compound);
  compound = std::move(shape);
  for (int i = 0; i < count; ++i)
    std::swap(members[i].solid, solids[i]);
  // The solids vector now holds the previous solids and frees them on return, when neither the
  // object nor a compound uses them.
  oldCompound.reset();
  retired.clear();
  shapeDirty = false;
}

void PhysicsBody::ApplySettings(const BodySettings& settings, const btVector3& gravity) {
  applied = settings;
  if (!IsRigidbody() || !object) return;
  kind = settings.isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  const int flags = object->getCollisionFlags() &
                    ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (settings.isKinematic) {
    object->setMassProps(0, btVector3(0, 0, 0));
    // setMassProps marks a massless body static; the flags, read earlier, drop that mark.
    object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    object->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    object->setMassProps(settings.mass, unitInertia * settings.mass);
    object->setCollisionFlags(flags);
    // activate cannot leave DISABLE_DEACTIVATION, so a body that was kinematic needs the forced
    // change to be able to sleep again.
    if (object->getActivationState() == DISABLE_DEACTIVATION) object->forceActivationState(ACTIVE_TAG);
    object->activate(true);
  }
  object->updateInertiaTensor();

  if (settings.useGravity) {
    object->setFlags(object->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    object->setGravity(gravity);
  } else {
    // Without this flag Bullet would set the world's gravity on the body when it is added to the
    // world.
    object->setFlags(object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    object->setGravity(btVector3(0, 0, 0));
  }
  object->setDamping(DampingFor(settings.drag), DampingFor(settings.angularDrag));
  const RigidbodyConstraints c = settings.constraints;
  using RC = RigidbodyConstraints;
  object->setLinearFactor(FreeAxes(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ));
  object->setAngularFactor(FreeAxes(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ));
}

void PhysicsBody::PlaceAt(const Vector3& position, const Quaternion& rotation, bool teleport) {
  lastPosition = position;
  lastRotation = rotation;
  posed = true;
  if (!object) return;
  // A transform at (10, 0, 0) with its centre of mass at (1, 0, 0), neither turned, puts the
  // Bullet frame at (11, 0, 0).
  const btTransform world = ToBullet(position, rotation.Normalized()) * principal;
  object->setWorldTransform(world);
  // Bullet derives a kinematic body's velocity from the gap between the two transforms: 0.1 m in a
  // 0.02 s step is 5 m/s. Setting both closes the gap, so a teleport gives none.
  if (teleport || kind != BodyKind::Kinematic) object->setInterpolationWorldTransform(world);
  if (kind == BodyKind::Dynamic) object->activate(true);
}

// Undoes the offset PlaceAt applied. It needs a built object placed with the current principal;
// after a Build that changed it, the result is shifted until PlaceAt runs.
void PhysicsBody::TransformPose(Vector3& position, Quaternion& rotation) const {
  const btTransform pose = object->getWorldTransform() * principalInverse;
  position = FromBullet(pose.getOrigin());
  rotation = FromBullet(pose.getRotation());
}

}  // namespace engine
