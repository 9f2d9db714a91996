/*
 * Keeps a Bullet simulation in step with the engine's rigid bodies and colliders and carries
 * contact news back to behaviours. Components register here and get a PhysicsBody record; Place
 * sorts colliders into records, and Rebuild turns changed records into Bullet objects. Step runs
 * the chain Refresh, BeginStep, Bullet, WriteBack, contact comparison and Deliver, and each stage
 * relies on what the one before it left behind. Between steps dirty_ marks pending changes, which
 * EnsureBuilt applies before a query or a setter touches Bullet. Components hold raw pointers to
 * records, so the code that frees a record also clears those pointers.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/FrameLoop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Guarded.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsBody.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Rays longer than this lose float precision at their far end.
constexpr float kMaxRayLength = 1e6f;
// What the world falls back to for a mass that authored data left unusable.
constexpr float kMinMass = 1e-7f;

// Exact comparison works because WriteBack stores the values the transform hands back, so a body
// moved by the simulation alone compares equal. A tolerance would lose slow, small moves. A record
// that was never posed matches nothing, so its first pose goes through.
bool SamePose(const PhysicsBody& body, const Vector3& position, const Quaternion& rotation) {
  const Vector3& p = body.lastPosition;
  const Quaternion& q = body.lastRotation;
  return body.posed && p.x == position.x && p.y == position.y && p.z == position.z && q.x == rotation.x &&
         q.y == rotation.y && q.z == rotation.z && q.w == rotation.w;
}

// Serialized fields can hold values that did not pass the setters, so they are cleaned here. A
// mass of 0, -3, NaN or infinity becomes kMinMass, since Bullet treats zero mass as static. With
// 0.0f as the first argument, std::max turns a NaN drag into 0 as well.
BodySettings SettingsOf(const Rigidbody& body) {
  BodySettings settings;
  settings.mass = std::isfinite(body.Mass()) && body.Mass() > 0 ? body.Mass() : kMinMass;
  settings.drag = std::max(0.0f, body.Drag());
  settings.angularDrag = std::max(0.0f, body.AngularDrag());
  settings.useGravity = body.UseGravity();
  settings.isKinematic = body.IsKinematic();
  settings.constraints = body.Constraints();
  return settings;
}

// Which Bullet objects may touch: never two parts of one rigid body; a trigger senses anything when
// one side has a rigid body; solid colliders meet when at least one side is dynamic (kinematic and
// static colliders pass through each other unreported).
bool ShouldPair(const PhysicsBody& a, const PhysicsBody& b) {
  const Rigidbody* bodyA = a.rigidbody.Get();
  const Rigidbody* bodyB = b.rigidbody.Get();
  if (bodyA && bodyA == bodyB) return false;
  // Decided before the dynamic rule, so a kinematic body entering a lone trigger is sensed, while
  // a lone trigger overlapping a static collider is not.
  if (a.kind == BodyKind::Trigger || b.kind == BodyKind::Trigger) return bodyA || bodyB;
  return a.kind == BodyKind::Dynamic || b.kind == BodyKind::Dynamic;
}

// Once set, this callback replaces Bullet's own group and mask test in the pair cache. Each
// proxy's client object is its collision object, whose user pointer is expected to be the
// PhysicsBody record; an object without a record pairs with nothing.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const auto* a = static_cast<const PhysicsBody*>(object0->getUserPointer());
    const auto* b = static_cast<const PhysicsBody*>(object1->getUserPointer());
    return a && b && ShouldPair(*a, *b);
  }
};

// The nearest hit, with the compound child it struck.
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  int child = -1;

  // Bullet reports a hit here when it is closer than the best so far, so the last call belongs to
  // the nearest hit and child may simply be overwritten. For a compound shape the child's index
  // arrives in m_triangleIndex; a plain convex shape brings no shape info, which gives -1.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};

}  // namespace

// The order of the members matters: the world is given pointers to the four objects above it, so
// they must be constructed before it and destroyed after it.
struct PhysicsWorld::Simulation {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  Simulation() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter); }
};

// The delegate put into the frame loop holds this object's address, so the destructor has to
// remove an equal one.
PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(&engine),
      simulation_(std::make_unique<Simulation>()),
      contacts_(std::make_unique<ContactTracker>()) {
  simulation_->world.setGravity(ToBullet(gravity_));
  engine.GetFrameLoop().Phase(FramePhase::FixedStep).Add(Delegate<void()>(this, &PhysicsWorld::OnFixedStep));
}

// Unhooks from the frame loop first, then takes the bodies out of Bullet while the simulation
// still exists. With body_ and registered_ reset, a component that unregisters later returns
// early.
PhysicsWorld::~PhysicsWorld() {
  engine_->GetFrameLoop()
      .Phase(FramePhase::FixedStep)
      .Remove(Delegate<void()>(this, &PhysicsWorld::OnFixedStep));
  // Components that outlive the world (there should be none at shutdown) must not point into it.
  for (const auto& body : bodies_) {
    RemoveFromSimulation(body.get());
    if (Rigidbody* rigidbody = body->rigidbody.Get(); rigidbody && rigidbody->body_ == body.get())
      rigidbody->body_ = nullptr;
    for (const PhysicsBody::Member& member : body->members) {
      if (Collider* collider = member.collider.Get(); collider && collider->body_ == body.get())
        collider->body_ = nullptr;
    }
  }
  for (const Ref<Collider>& collider : colliders_) {
    if (collider) collider->registered_ = false;
  }
  bodies_.clear();
}

PhysicsWorld& PhysicsWorld::Current() {
  return Engine::Current().Module<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::CurrentOrNull() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindModule<PhysicsWorld>() : nullptr;
}

// gravity_ is stored besides being given to Bullet, because Rebuild and SyncSettings pass it on
// whenever they apply a body's settings.
void PhysicsWorld::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  simulation_->world.setGravity(ToBullet(gravity));
  // Bullet skips sleeping bodies here; they must fall the new way once woken.
  for (const auto& body : bodies_) {
    if (body->IsRigidbody() && body->object && body->applied.useGravity)
      body->object->setGravity(ToBullet(gravity));
  }
}

void PhysicsWorld::OnFixedStep() {
  Step(Time::FixedDeltaTime());
}

// Refresh comes first because BeginStep works on built Bullet objects. Poses are written back
// before contacts are delivered, so handlers see transforms where this step left them.
void PhysicsWorld::Step(float deltaSeconds) {
  // A contact handler runs inside Step and could ask for another one, which would refill reports_
  // while Deliver is walking it.
  if (stepping_) {
    Log::Warning("PhysicsWorld: a step was asked for from inside a step; ignored.");
    return;
  }
  // Written as a negation so that NaN is turned away along with zero and negative values.
  if (!(deltaSeconds > 0)) return;
  // Resets stepping_ on every way out, an exception included; otherwise later steps would all be
  // ignored.
  struct Flag {
    bool& value;
    explicit Flag(bool& v) : value(v) { value = true; }
    ~Flag() { value = false; }
  } stepping(stepping_);

  Refresh();
  BeginStep(deltaSeconds);
  // No sub-stepping: the frame loop already runs fixed steps, so one call is one Bullet step.
  simulation_->world.stepSimulation(deltaSeconds, 0);
  WriteBack();
  contacts_->Update(simulation_->dispatcher, reports_);
  Deliver();
}

void PhysicsWorld::SyncTransforms() {
  Refresh();
  for (const auto& body : bodies_)
    SyncPose(body.get());
  // Raycasts search the broadphase by bounding box, so the boxes must follow the new poses before
  // a query can find them.
  simulation_->world.updateAabbs();
}

// The length of direction doesn't matter, but a direction that normalizes to zero finds nothing.
// Pending collider changes are built first, while transforms that merely moved need
// SyncTransforms. The fields of hit are written after the last check, so each false return leaves
// it untouched.
bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit) {
  const Vector3 unit = direction.Normalized();
  if (unit == Vector3::Zero() || !(maxDistance > 0)) return false;
  EnsureBuilt();
  const float length = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + unit * length);
  NearestRay ray(from, to);
  simulation_->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  const auto* body = static_cast<const PhysicsBody*>(ray.m_collisionObject->getUserPointer());
  const Ref<Collider>* collider = body ? body->MemberRef(ray.child) : nullptr;
  if (!collider || !*collider) return false;
  hit.point_ = FromBullet(ray.m_hitPointWorld);
  hit.normal_ = FromBullet(ray.m_hitNormalWorld.normalized());
  // Bullet gives the hit as a fraction of the ray actually cast, so the clamped length is the
  // right factor: a fraction of 0.25 on a ray of 50 is a distance of 12.5.
  hit.distance_ = ray.m_closestHitFraction * length;
  hit.collider_ = *collider;
  hit.rigidbody_ = body->rigidbody;
  return true;
}

int PhysicsWorld::ObjectCount() {
  EnsureBuilt();
  return simulation_->world.getNumCollisionObjects();
}

int PhysicsWorld::ContactPairCount() const {
  return contacts_->PairCount();
}

// Makes the record now and leaves the Bullet object to Rebuild. A second call does nothing. The
// record lives behind a unique_ptr, so rigidbody->body_ stays valid when bodies_ grows.
void PhysicsWorld::Register(Rigidbody* rigidbody) {
  if (rigidbody->body_) return;
  auto body =
      std::make_unique<PhysicsBody>(rigidbody->IsKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic,
                                    Ref<Rigidbody>(rigidbody), Ref<Collider>());
  rigidbody->body_ = body.get();
  bodies_.push_back(std::move(body));
  dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody* rigidbody) {
  PhysicsBody* body = rigidbody->body_;
  if (!body) return;
  // Back at rest when it returns.
  rigidbody->velocity_ = Vector3::Zero();
  rigidbody->angularVelocity_ = Vector3::Zero();
  // Trigger colliders under this rigid body have records of their own that refer to it. They are
  // collected first because DestroyRecord erases from bodies_, which would break the loop's
  // iterators.
  std::vector<PhysicsBody*> riders;
  for (const auto& other : bodies_) {
    if (other->kind == BodyKind::Trigger && other->rigidbody.Get() == rigidbody)
      riders.push_back(other.get());
  }
  for (PhysicsBody* rider : riders)
    DestroyRecord(rider);
  DestroyRecord(body);
  dirty_ = true;  // its colliders find their place again
}

void PhysicsWorld::Register(Collider* collider) {
  if (collider->registered_) return;
  collider->registered_ = true;
  colliders_.emplace_back(collider);
  dirty_ = true;
}

// The collider leaves its record before its entry is erased, so no record still lists it. Calling
// this for an unregistered collider does nothing.
void PhysicsWorld::Unregister(Collider* collider) {
  if (!collider->registered_) return;
  Detach(collider);
  collider->registered_ = false;
  auto it = std::find_if(colliders_.begin(), colliders_.end(),
                         [&](const Ref<Collider>& ref) { return ref.Get() == collider; });
  if (it != colliders_.end()) colliders_.erase(it);
  dirty_ = true;
}

void PhysicsWorld::EnsureBuilt() {
  if (dirty_) Refresh();
}

// If the body was just built, Rebuild has already applied these settings, and SyncSettings finds
// them equal and stops.
void PhysicsWorld::ApplySettings(Rigidbody* rigidbody) {
  EnsureBuilt();
  if (rigidbody->body_) SyncSettings(rigidbody->body_);
}

void PhysicsWorld::Teleport(Rigidbody* rigidbody) {
  EnsureBuilt();
  PhysicsBody* body = rigidbody->body_;
  Transform* frame = body ? body->Frame() : nullptr;
  if (!frame || !body->object) return;
  body->PlaceAt(frame->Position(), frame->Rotation(), true);
  // Refreshes this one bounding box so a raycast before the next step finds the body at its new
  // place. The box belongs to a broadphase entry, which exists only while the body is in the
  // world.
  if (body->inWorld) simulation_->world.updateSingleAabb(body->object.get());
}

void PhysicsWorld::Refresh() {
  // Cleared before placing, not after: a Detach during the loop sets the flag again, and that
  // request must survive.
  dirty_ = false;
  for (std::size_t i = 0; i < colliders_.size();) {
    Collider* collider = colliders_[i].Get();
    if (!collider) {
      // The next collider slides into slot i, so the index stays where it is.
      colliders_.erase(colliders_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Place(collider);
    ++i;
  }
  // Rebuilding waits until all colliders are placed, so a body that gained three colliders is
  // rebuilt once rather than three times.
  for (const auto& body : bodies_) {
    if (body->shapeDirty) Rebuild(body.get());
  }
}

// Decides which record a collider belongs to. A trigger, or a collider without a rigid body above
// it, gets a record to itself; a solid one under a rigid body joins that body's compound. A
// collider already in the right place marks its record for rebuilding only if its shape differs,
// which keeps the pass made at each step cheap.
void PhysicsWorld::Place(Collider* collider) {
  Transform* own = collider->GetTransform();
  Rigidbody* owner = collider->GetComponentInParent<Rigidbody>(true);
  if (owner && !owner->body_) {
    Detach(collider);  // its body is out of the world, and so is it
    return;
  }
  ColliderShape shape = collider->LocalShape(own->LossyScale());
  PhysicsBody* current = collider->body_;

  if (collider->IsTrigger() || !owner) {
    const BodyKind kind = collider->IsTrigger() ? BodyKind::Trigger : BodyKind::Static;
    // A record of its own can't be adapted to another kind or rigid body, so any mismatch replaces
    // it.
    if (!current || current->own.Get() != collider || current->kind != kind ||
        current->rigidbody.Get() != owner) {
      Detach(collider);
      auto body = std::make_unique<PhysicsBody>(kind, Ref<Rigidbody>(owner), Ref<Collider>(collider));
      body->members.push_back({Ref<Collider>(collider), shape, nullptr});
      collider->body_ = body.get();
      bodies_.push_back(std::move(body));
      return;
    }
    // A record of this sort is created with exactly one member, so front() is this collider.
    PhysicsBody::Member& member = current->members.front();
    if (!member.shape.SameAs(shape)) {
      member.shape = shape;
      current->shapeDirty = true;
    }
    return;
  }

  // Part of its body's compound: the shape goes into the body's frame.
  const Transform* frame = owner->GetTransform();
  // Goes through world space into the body's frame. With the body at (10, 0, 0), the collider's
  // object at (12, 0, 0), no rotation and a shape offset of (0, 1, 0), the world point is (12, 1,
  // 0) and the stored position is (2, 1, 0). On the body's own object the shape is already in that
  // frame.
  if (frame != own) {
    const Quaternion rotation = own->Rotation();
    const Quaternion toFrame = Quaternion::Inverse(frame->Rotation());
    const Vector3 world = own->Position() + rotation * shape.position;
    shape.position = toFrame * (world - frame->Position());
    shape.rotation = toFrame * rotation;
  }
  PhysicsBody* target = owner->body_;
  // Also catches a collider that moved to another rigid body or stopped being a trigger; Detach
  // clears its old place before the new one is taken.
  if (current != target) {
    Detach(collider);
    target->members.push_back({Ref<Collider>(collider), shape, nullptr});
    target->shapeDirty = true;
    collider->body_ = target;
    return;
  }
  for (PhysicsBody::Member& member : target->members) {
    if (member.collider.Get() != collider) continue;
    if (!member.shape.SameAs(shape)) {
      member.shape = shape;
      target->shapeDirty = true;
    }
    return;
  }
}

void PhysicsWorld::Detach(Collider* collider) {
  PhysicsBody* body = collider->body_;
  if (!body) return;
  collider->body_ = nullptr;
  dirty_ = true;
  // The record exists for this collider alone, so it goes as a whole. body is freed by this call
  // and must not be used after it.
  if (body->own.Get() == collider) {
    DestroyRecord(body);
    return;
  }
  auto& members = body->members;
  auto it = std::find_if(members.begin(), members.end(), [&](const PhysicsBody::Member& member) {
    return member.collider.Get() == collider;
  });
  if (it == members.end()) return;
  // Bullet refers to shapes by raw pointer and doesn't own them, so the solid is handed to the
  // record instead of dying with the erased member while the compound may still use it.
  body->retired.push_back(std::move(it->solid));
  members.erase(it);
  body->shapeDirty = true;
}

// Leaves Bullet before the memory goes, since the world keeps a raw pointer to the object. A back
// pointer is cleared only if it names this record: a trigger's rigid body, for one, points to a
// different record that lives on. The final erase frees body.
void PhysicsWorld::DestroyRecord(PhysicsBody* body) {
  RemoveFromSimulation(body);
  if (Rigidbody* rigidbody = body->rigidbody.Get(); rigidbody && rigidbody->body_ == body)
    rigidbody->body_ = nullptr;
  for (const PhysicsBody::Member& member : body->members) {
    if (Collider* collider = member.collider.Get(); collider && collider->body_ == body)
      collider->body_ = nullptr;
  }
  auto it =
      std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& owned) { return owned.get() == body; });
  if (it != bodies_.end()) bodies_.erase(it);
}

void PhysicsWorld::Rebuild(PhysicsBody* body) {
  Rigidbody* rigidbody = body->IsRigidbody() ? body->rigidbody.Get() : nullptr;
  btVector3 velocity(0, 0, 0);
  btVector3 angularVelocity(0, 0, 0);
  // Motion is read before the object is rebuilt, so changing a collider in flight doesn't stop the
  // body. A first build takes the velocities stored on the component instead.
  if (body->object) {
    velocity = body->object->getLinearVelocity();
    angularVelocity = body->object->getAngularVelocity();
  } else if (rigidbody) {
    velocity = ToBullet(rigidbody->velocity_);
    angularVelocity = ToBullet(rigidbody->angularVelocity_);
  }
  RemoveFromSimulation(body);
  body->Build();
  if (rigidbody) body->ApplySettings(SettingsOf(*rigidbody), ToBullet(gravity_));
  if (Transform* frame = body->Frame()) body->PlaceAt(frame->Position(), frame->Rotation(), true);
  if (body->kind == BodyKind::Dynamic) {
    body->object->setLinearVelocity(velocity);
    body->object->setAngularVelocity(angularVelocity);
  }
  // Comes last, so Bullet sorts the body by its finished settings.
  AddToSimulation(body);
}

void PhysicsWorld::SyncSettings(PhysicsBody* body) {
  Rigidbody* rigidbody = body->rigidbody.Get();
  if (!rigidbody || !body->object) return;
  const BodySettings wanted = SettingsOf(*rigidbody);
  if (wanted == body->applied) return;
  // Bullet sorts bodies into static and moving ones when they are added, so a flip re-adds.
  const bool flip = wanted.isKinematic != body->applied.isKinematic;
  if (flip) RemoveFromSimulation(body);
  body->ApplySettings(wanted, ToBullet(gravity_));
  if (!flip) return;
  // Spin requested while the body was in its former mode must not carry over into the new one.
  body->pendingAngularAcceleration = Vector3::Zero();
  if (Transform* frame = body->Frame()) body->PlaceAt(frame->Position(), frame->Rotation(), true);
  AddToSimulation(body);
}

void PhysicsWorld::SyncPose(PhysicsBody* body) {
  Transform* frame = body->Frame();
  if (!frame || !body->object) return;
  const Vector3 position = frame->Position();
  const Quaternion rotation = frame->Rotation();
  // An unmoved transform is left alone, so the simulation's own state isn't overwritten at each
  // step.
  if (SamePose(*body, position, rotation)) return;
  body->PlaceAt(position, rotation, false);
}

// Settings go first because a kinematic switch decides whether the body counts as dynamic further
// down.
void PhysicsWorld::BeginStep(float deltaSeconds) {
  for (const auto& owned : bodies_) {
    PhysicsBody* body = owned.get();
    if (body->IsRigidbody()) SyncSettings(body);
    SyncPose(body);
    if (body->kind != BodyKind::Dynamic || !body->object) continue;
    btRigidBody& object = *body->object;
    // Acceleration times the step gives the change in spin: 10 rad/s² over 0.02 s adds 0.2 rad/s.
    // setAngularVelocity doesn't apply the angular factor, so it is multiplied in here to keep
    // locked axes still.
    if (body->pendingAngularAcceleration.SqrMagnitude() > 0) {
      object.setAngularVelocity(object.getAngularVelocity() +
                                ToBullet(body->pendingAngularAcceleration * deltaSeconds) *
                                    object.getAngularFactor());
      object.activate(true);
      body->pendingAngularAcceleration = Vector3::Zero();
    }
    // Taken after the wake-up above and before the solver runs; WriteBack needs to know who was
    // awake at the start.
    body->activeBefore = object.isActive();
    body->velocityBefore = FromBullet(object.getLinearVelocity());
  }
}

void PhysicsWorld::WriteBack() {
  for (const auto& owned : bodies_) {
    PhysicsBody* body = owned.get();
    if (body->kind != BodyKind::Dynamic || !body->object || !body->inWorld) continue;
    // A body that fell asleep in this step still moved in it.
    if (!body->activeBefore && !body->object->isActive()) continue;
    Transform* frame = body->Frame();
    if (!frame) continue;
    Vector3 position;
    Quaternion rotation;
    body->TransformPose(position, rotation);
    frame->SetPositionAndRotation(position, rotation);
    // Read back what the transform holds, so the next step's comparison is exact.
    body->lastPosition = frame->Position();
    body->lastRotation = frame->Rotation();
    body->posed = true;
  }
}

void PhysicsWorld::Deliver() {
  delivering_ = true;
  for (const ContactReport& report : reports_) {
    Collider* self = report.self.Get();
    if (!self || !report.other) continue;  // destroyed by an earlier handler
    // Both objects are held as Refs before any handler runs, because a handler for the first may
    // destroy the second. The collider's object hears first, then the rigid body's if that is a
    // different one.
    const Ref<GameObject> own(self->GetGameObject());
    Ref<GameObject> carrier;
    if (Rigidbody* body = report.selfBody.Get(); body && body->GetGameObject() != own.Get())
      carrier = Ref<GameObject>(body->GetGameObject());
    DeliverTo(own.Get(), report);
    DeliverTo(carrier.Get(), report);
  }
  reports_.clear();
  recipients_.clear();
  delivering_ = false;
}

void PhysicsWorld::DeliverTo(GameObject* object, const ContactReport& report) {
  if (!object || !report.self || !report.other) return;
  // Recipients are copied out first, as a handler may add or remove components and upset a loop
  // over the object's own list.
  recipients_.clear();
  for (const auto& component : object->Components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) recipients_.emplace_back(behaviour);
  }
  for (const Ref<Behaviour>& recipient : recipients_) {
    // Checked for each recipient, since the handler before it may have destroyed either collider
    // or disabled this behaviour.
    if (!report.self || !report.other) return;
    Behaviour* behaviour = recipient.Get();
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    switch (report.kind) {
      case ContactReport::Kind::CollisionEnter:
        Guarded(behaviour, "OnCollisionEnter", [&] { behaviour->OnCollisionEnter(report.collision); });
        break;
      case ContactReport::Kind::CollisionExit:
        Guarded(behaviour, "OnCollisionExit", [&] { behaviour->OnCollisionExit(report.collision); });
        break;
      case ContactReport::Kind::TriggerEnter:
        Guarded(behaviour, "OnTriggerEnter", [&] { behaviour->OnTriggerEnter(report.other.Get()); });
        break;
      case ContactReport::Kind::TriggerExit:
        Guarded(behaviour, "OnTriggerExit", [&] { behaviour->OnTriggerExit(report.other.Get()); });
        break;
    }
  }
}

// Together with RemoveFromSimulation this keeps inWorld matched to Bullet's list, so repeated
// calls do no harm. An unbuilt record is skipped.
void PhysicsWorld::AddToSimulation(PhysicsBody* body) {
  if (body->inWorld || !body->object) return;
  simulation_->world.addRigidBody(body->object.get());
  body->inWorld = true;
}

void PhysicsWorld::RemoveFromSimulation(PhysicsBody* body) {
  if (!body->inWorld) return;
  simulation_->world.removeRigidBody(body->object.get());
  body->inWorld = false;
}

}  // namespace engine
