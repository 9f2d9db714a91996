#pragma once
// A fresh engine with helpers to build small physics scenes and step them by whole fixed steps.

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physicstest {

// Writes what it is told as "enter:Other", "exit:Other", "trigger-enter:Other", "trigger-exit:Other",
// keeps the enter records, and runs an optional hook on each collision enter.
class ContactRecorder : public engine::Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<engine::Collision> enters;
  std::function<void(const engine::Collision&)> onEnter;

 protected:
  void OnCollisionEnter(const engine::Collision& collision) override {
    events.push_back("enter:" + NameOf(collision.GetGameObject()));
    enters.push_back(collision);
    if (onEnter) onEnter(collision);
  }
  void OnCollisionExit(const engine::Collision& collision) override {
    events.push_back("exit:" + NameOf(collision.GetGameObject()));
  }
  void OnTriggerEnter(engine::Collider* other) override {
    events.push_back("trigger-enter:" + NameOf(other ? other->GetGameObject() : nullptr));
  }
  void OnTriggerExit(engine::Collider* other) override {
    events.push_back("trigger-exit:" + NameOf(other ? other->GetGameObject() : nullptr));
  }

 private:
  static std::string NameOf(const engine::GameObject* object) { return object ? object->Name() : "<none>"; }

  REFLECT_DERIVED(ContactRecorder, engine::Behaviour)
};

class PhysicsScene : public testsupport::EngineTest {
 protected:
  static constexpr float kFixed = 0.02f;

  // Whole fixed steps: one frame of the fixed delta runs exactly one.
  void StepFixed(int steps = 1) { Step(steps, kFixed); }

  engine::PhysicsWorld& World() { return engine::PhysicsWorld::Current(); }

  // A static box whose top face is at y = 0.
  engine::GameObject* Floor(const std::string& name = "Floor") {
    engine::GameObject* floor = engine::GameObject::Create(name);
    floor->GetTransform()->SetPosition(engine::Vector3(0, -0.5f, 0));
    floor->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(40, 1, 40));
    return floor;
  }

  engine::Rigidbody* Ball(const engine::Vector3& position, const std::string& name = "Ball",
                          float radius = 0.5f) {
    engine::GameObject* ball = engine::GameObject::Create(name);
    ball->GetTransform()->SetPosition(position);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    return ball->AddComponent<engine::Rigidbody>();
  }

  // A dynamic body that nothing slows down or pulls on, for exact force arithmetic.
  engine::Rigidbody* FreeBall(float mass) {
    engine::Rigidbody* body = Ball(engine::Vector3(0, 10, 0), "Free");
    body->SetMass(mass);
    body->SetUseGravity(false);
    body->SetDrag(0);
    body->SetAngularDrag(0);
    return body;
  }
};

}  // namespace physicstest
