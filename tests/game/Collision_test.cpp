// Contact notices turned into the system's own calls: the reporter's four interfaces and the
// detector's event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/collision/CollisionDetector.h"
#include "game/collision/CollisionReporter.h"
#include "game/collision/IOnCollisionEnter.h"
#include "game/collision/IOnCollisionExit.h"
#include "game/collision/IOnTriggerEnter.h"
#include "game/collision/IOnTriggerExit.h"
#include "support/EngineTest.h"

namespace {

using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::Vector3;
using tapfit::CollisionReporter;

// Accepts null so that a contact without an object still gives a readable entry in the list.
std::string NameOf(const GameObject* object) {
  return object ? object->Name() : "<none>";
}

// Implements just one of the four interfaces, so an entry in its list proves that the reporter
// checked which ones its target supports before calling.
class TriggerEnterListener : public engine::Behaviour, public tapfit::IOnTriggerEnter {
 public:
  std::vector<std::string> heard;
  // The reporter of the latest call, kept to show that a reporter passes itself and not another
  // one on the same object.
  CollisionReporter* from = nullptr;

  void ProcessTriggerEnter(CollisionReporter* reporter, Collider* collider) override {
    from = reporter;
    heard.push_back("trigger-enter:" + NameOf(collider->GetGameObject()));
  }

 private:
  REFLECT_DERIVED(TriggerEnterListener, engine::Behaviour)
};

// Implements all four interfaces and writes to a single list, so the order across the different
// kinds of contact can be checked as well.
class EveryContactListener : public engine::Behaviour,
                             public tapfit::IOnCollisionEnter,
                             public tapfit::IOnCollisionExit,
                             public tapfit::IOnTriggerEnter,
                             public tapfit::IOnTriggerExit {
 public:
  std::vector<std::string> heard;

  void ProcessCollisionEnter(CollisionReporter*, const Collision& info) override {
    heard.push_back("enter:" + NameOf(info.GetGameObject()));
  }
  void ProcessCollisionExit(CollisionReporter*, const Collision& info) override {
    heard.push_back("exit:" + NameOf(info.GetGameObject()));
  }
  void ProcessTriggerEnter(CollisionReporter*, Collider* collider) override {
    heard.push_back("trigger-enter:" + NameOf(collider->GetGameObject()));
  }
  void ProcessTriggerExit(CollisionReporter*, Collider* collider) override {
    heard.push_back("trigger-exit:" + NameOf(collider->GetGameObject()));
  }

 private:
  REFLECT_DERIVED(EveryContactListener, engine::Behaviour)
};

class CollisionTest : public testsupport::EngineTest {
 protected:
  // Seconds per step: 150 steps make 3 s of simulated time, and 100 steps make 2 s.
  static constexpr float kFixed = 0.02f;

  void StepFixed(int steps) { Step(steps, kFixed); }

  // The position is the centre of the box, so the floor at y = -0.5 with height 1 has its top at y
  // = 0. No Rigidbody is added, so the box stays where it is put.
  static GameObject* Box(const char* name, Vector3 at, Vector3 size, bool trigger = false) {
    GameObject* box = GameObject::Create(name);
    box->GetTransform()->SetPosition(at);
    auto* collider = box->AddComponent<engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    return box;
  }
  // With a radius of 0.5 the ball rests with its centre half a unit above a surface. Of the
  // objects made here, only this one gets a Rigidbody and falls.
  static engine::Rigidbody* Ball(Vector3 at) {
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition(at);
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    return ball->AddComponent<engine::Rigidbody>();
  }
};

// Three reporters on one ball show that each serves its own target independently. The gate spans y
// = 2.5 to 3.5 and is a trigger, so the ball enters it with its centre near 4, leaves near 2, and
// then lands on the floor.
TEST_F(CollisionTest, ReporterForwardsOnlyWhatItsTargetListensFor) {
  Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  Box("Gate", {0, 3, 0}, {4, 1, 4}, true);
  engine::Rigidbody* ball = Ball({0, 5, 0});
  GameObject* listeners = GameObject::Create("Listeners");
  auto* triggerOnly = listeners->AddComponent<TriggerEnterListener>();
  auto* everything = listeners->AddComponent<EveryContactListener>();
  auto* narrow = ball->GetGameObject()->AddComponent<CollisionReporter>();
  narrow->SetTarget(triggerOnly);
  ball->GetGameObject()->AddComponent<CollisionReporter>()->SetTarget(everything);
  ball->GetGameObject()->AddComponent<CollisionReporter>();  // no target: told nothing, breaks nothing

  StepFixed(150);  // through the gate, onto the floor
  // Lifts the ball off the floor and away from the gate. A single step is enough to report the
  // lost contact and too short for the ball to land again, which would add a second "enter:Floor".
  ball->SetPosition(Vector3(0, 10, 20));
  StepFixed(1);

  // Triggers and solid contacts arrive through separate calls: the gate never shows up as a
  // collision, nor the floor as a trigger.
  EXPECT_EQ(everything->heard, (std::vector<std::string>{"trigger-enter:Gate", "trigger-exit:Gate",
                                                         "enter:Floor", "exit:Floor"}));
  EXPECT_EQ(triggerOnly->heard, (std::vector<std::string>{"trigger-enter:Gate"}));
  EXPECT_EQ(triggerOnly->from, narrow);
}

// The event is raised when a contact begins, not while it lasts: the ball lies on the step for
// part of the 100 steps and still gives one entry.
TEST_F(CollisionTest, DetectorRaisesOnEveryNewCollision) {
  Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
  Box("Step", {0, 1.5f, 0}, {1, 1, 1});
  engine::Rigidbody* ball = Ball({0, 4, 0});
  auto* detector = ball->GetGameObject()->AddComponent<tapfit::CollisionDetector>();
  std::vector<std::string> hits;
  // The handler holds a reference to the local list, so it must be removed before the list goes
  // out of scope; the Clear() at the end does this while the ball still exists.
  detector->OnCollisionEvent.Add(
      [&hits](const Collision& collision) { hits.push_back(NameOf(collision.GetGameObject())); });

  StepFixed(100);  // onto the step, where it rests
  ASSERT_EQ(hits, (std::vector<std::string>{"Step"}));
  // The step reaches only to x = 0.5, so from x = 5 the ball falls past it to the floor.
  ball->SetPosition(Vector3(5, 4, 0));
  StepFixed(100);  // off it and onto the floor
  EXPECT_EQ(hits, (std::vector<std::string>{"Step", "Floor"}));
  detector->OnCollisionEvent.Clear();
}

}  // namespace
