#pragma once
// The rigid-body simulation of the running engine, on Bullet. It makes itself on first use, steps once
// per fixed step of the frame loop (one Bullet step of the fixed delta, right after the FixedUpdate
// calls) and goes away when the engine shuts down.
//
// Each step: place every enabled collider (in its rigid body's compound, alone as a static collider,
// or as a trigger volume), rebuild what changed, take the poses of moved transforms, simulate, write
// the dynamic bodies' poses back, then compare the touching pairs with the last step's and tell the
// behaviours of both sides what began and ended. Notices go out after the step, never from inside
// Bullet; each one is checked against destruction just before it is delivered.

#include <memory>
#include <vector>
#include "engine/base/EngineModule.h"

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactReport.h"

namespace engine {

class Behaviour;
class Collider;
class ContactTracker;
class Engine;
class GameObject;
class PhysicsBody;
class RaycastHit;
class Rigidbody;

class PhysicsWorld : public EngineModule {
 public:
  // Made by the engine on first use (Current); one per engine.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world, made on first use; throws InvalidOperationError when no engine runs.
  static PhysicsWorld& Current();
  // The running engine's world if it has one yet.
  static PhysicsWorld* CurrentOrNull();

  Vector3 Gravity() const { return gravity_; }
  void SetGravity(const Vector3& gravity);

  // One fixed step of `deltaSeconds`; the frame loop calls it with the fixed delta.
  void Step(float deltaSeconds);
  // Gives the world the transforms' current poses and colliders now rather than at the next step,
  // so a query sees what was just moved.
  void SyncTransforms();

  // The nearest collider (trigger or not) along the ray within maxDistance. Queries see the world as
  // of the last step, plus colliders added or changed since.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit);

  // Bullet objects in the simulation, changes since the last step included: one per rigid body,
  // static collider and trigger.
  int ObjectCount();
  // Collider pairs touching after the last step.
  int ContactPairCount() const;

 private:
  friend class Rigidbody;
  friend class Collider;

  struct Simulation;

  void Register(Rigidbody* rigidbody);
  void Unregister(Rigidbody* rigidbody);
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void MarkDirty() { dirty_ = true; }
  // Places colliders and rebuilds bodies when something changed since the last time.
  void EnsureBuilt();
  // Applies a rigid body's fields at once (a setter changed one).
  void ApplySettings(Rigidbody* rigidbody);
  // Moves a rigid body to its transform's pose now, leaving no velocity behind.
  void Teleport(Rigidbody* rigidbody);

  void OnFixedStep();
  void Refresh();
  void Place(Collider* collider);
  void Detach(Collider* collider);
  void DestroyRecord(PhysicsBody* body);
  void Rebuild(PhysicsBody* body);
  void SyncSettings(PhysicsBody* body);
  void SyncPose(PhysicsBody* body);
  void BeginStep(float deltaSeconds);
  void WriteBack();
  void Deliver();
  void DeliverTo(GameObject* object, const ContactReport& report);
  void AddToSimulation(PhysicsBody* body);
  void RemoveFromSimulation(PhysicsBody* body);

  Engine* engine_;
  std::unique_ptr<Simulation> simulation_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;  // every record, in creation order
  std::vector<Ref<Collider>> colliders_;              // registered: enabled on active objects
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  bool dirty_ = false;
  bool stepping_ = false;
  bool delivering_ = false;
  std::vector<ContactReport> reports_;
  std::vector<Ref<Behaviour>> recipients_;
};

}  // namespace engine
