// Contact notices: collision begin and end once per touching pair, trigger enter and exit, who is told,
// and handlers that destroy or create objects while notices are going out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/ObjectOps.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::Collision;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::ContactRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ContactsTest = physicstest::PhysicsScene;

// Two recorders sit on the same ball, one enabled and one disabled, so the test also shows that a
// disabled behaviour is told nothing about a contact its neighbour hears.
TEST_F(ContactsTest, LandingBeginsOnceRestingRepeatsNothingLiftingEnds) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  Rigidbody* ball = Ball(Vector3(0, 2, 0));
  auto* ballLog = ball->GetGameObject()->AddComponent<ContactRecorder>();
  auto* silent = ball->GetGameObject()->AddComponent<ContactRecorder>();
  silent->SetEnabled(false);

  // The ball's centre drops 1.5 m, from 2 to its radius of 0.5, in about 0.55 s, and 200 steps
  // cover 4 s. ElementsAre matches the whole list, so a second "enter" while the ball lies there
  // would fail.
  StepFixed(200);  // lands, settles, falls asleep
  EXPECT_THAT(ballLog->events, ElementsAre("enter:Floor"));
  EXPECT_THAT(floorLog->events, ElementsAre("enter:Ball"));
  EXPECT_THAT(silent->events, IsEmpty());

  // This reference points into the recorder's vector and would dangle if another enter were
  // pushed, so it is read before the scene moves on.
  const Collision& hit = ballLog->enters.front();
  EXPECT_EQ(hit.GetCollider(), floor->GetComponent<engine::BoxCollider>());
  // The floor has a collider but no Rigidbody, hence null; seen from the floor below, the same
  // contact names the ball's body.
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
  // Relative velocity is the other side's minus the receiver's. A 1.5 m fall ends at about 5.4 m/s
  // downwards, so the ball reads about +5.4 and the floor about -5.4.
  EXPECT_GT(hit.RelativeVelocity().y, 5.0f) << "the floor rushes up at the falling ball";
  EXPECT_GT(hit.Impulse().y, 0.0f);
  ASSERT_GT(hit.ContactCount(), 0);
  // The normal points towards the object being told: up for the ball, down for the floor.
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
  EXPECT_THROW(hit.GetContact(hit.ContactCount()), std::out_of_range);
  const Collision& struck = floorLog->enters.front();
  EXPECT_EQ(struck.GetRigidbody(), ball);
  EXPECT_NEAR(struck.GetContact(0).normal.y, -1.0f, 1e-3f);
  EXPECT_LT(struck.RelativeVelocity().y, -5.0f);

  // At y = 3 the ball's underside is 2.5 m clear of the floor and one step drops it only about 4
  // mm, so a single step has to produce the exit, even for a body that had gone to sleep.
  ball->SetPosition(Vector3(0, 3, 0));
  StepFixed();
  EXPECT_THAT(ballLog->events, ElementsAre("enter:Floor", "exit:Floor"));
  EXPECT_THAT(floorLog->events, ElementsAre("enter:Ball", "exit:Ball"));
}

TEST_F(ContactsTest, CompoundContactsReachTheTouchingCollidersObjectAndTheBodys) {
  Floor();
  // A ball with a box on a child object, set below it (the box touches) or above it (the ball does).
  // The child's collider is enabled first, so it is the compound's first part either way.
  auto build = [](const char* name, float x, float footY) {
    GameObject* foot = GameObject::Create(std::string(name) + "Foot");
    foot->AddComponent<engine::BoxCollider>();
    GameObject* body = GameObject::Create(name);
    body->GetTransform()->SetPosition(Vector3(x, 3, 0));
    foot->GetTransform()->SetParent(body->GetTransform(), false);
    foot->GetTransform()->SetLocalPosition(Vector3(0, footY, 0));
    body->AddComponent<engine::SphereCollider>();
    body->AddComponent<Rigidbody>();
    // The order is body first, foot second, and the structured bindings below depend on it.
    return std::pair{body->AddComponent<ContactRecorder>(), foot->AddComponent<ContactRecorder>()};
  };
  // The box of "Standing" reaches 1.5 below the body's origin, so it lands first and the body
  // rests at 1.5. With the box above, the ball's radius of 0.5 decides. The x positions keep the
  // two compounds apart.
  auto [standingLog, standingFootLog] = build("Standing", -5, -1);
  auto [carryingLog, carriedFootLog] = build("Carrying", 5, 1);

  StepFixed(150);
  EXPECT_THAT(standingFootLog->events, ElementsAre("enter:Floor"));
  EXPECT_THAT(standingLog->events, ElementsAre("enter:Floor")) << "the body's object hears about its parts";
  EXPECT_THAT(carryingLog->events, ElementsAre("enter:Floor"));
  EXPECT_THAT(carriedFootLog->events, IsEmpty()) << "the box above never touched anything";
  EXPECT_NEAR(GameObject::Find("Standing")->GetTransform()->Position().y, 1.5f, 0.03f);
  EXPECT_NEAR(GameObject::Find("Carrying")->GetTransform()->Position().y, 0.5f, 0.03f);
}

TEST_F(ContactsTest, TriggerReportsEnterAndExitAndStopsNothing) {
  GameObject* zone = GameObject::Create("Zone");
  zone->GetTransform()->SetPosition(Vector3(0, 5, 0));
  auto* box = zone->AddComponent<engine::BoxCollider>();
  // The zone spans y from 4 to 6, so a ball of radius 0.5 overlaps it while its centre is between
  // 3.5 and 6.5.
  box->SetSize(Vector3(4, 2, 4));
  box->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactRecorder>();
  Rigidbody* ball = Ball(Vector3(0, 8, 0));
  auto* ballLog = ball->GetGameObject()->AddComponent<ContactRecorder>();

  StepFixed(40);  // 1.6 m down by now: inside the zone
  EXPECT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball"));
  EXPECT_THAT(ballLog->events, ElementsAre("trigger-enter:Zone"));

  StepFixed(40);
  // There is no floor in this scene: after 80 steps of free fall the centre is near -4.7, well
  // past the zone.
  EXPECT_LT(ball->Position().y, 3.0f) << "a trigger does not hold the ball up";
  EXPECT_THAT(zoneLog->events, ElementsAre("trigger-enter:Ball", "trigger-exit:Ball"));
  EXPECT_THAT(ballLog->events, ElementsAre("trigger-enter:Zone", "trigger-exit:Zone"));
}

TEST_F(ContactsTest, KinematicAndStaticPassThroughEachOtherUnreported) {
  auto* floorLog = Floor()->AddComponent<ContactRecorder>();
  Rigidbody* slab = Ball(Vector3(0, 2, 0), "Slab");
  slab->SetIsKinematic(true);
  // Forty moves of 0.1 carry the centre from 2 to -2, right through the floor's 1 m thickness and
  // out below, so both an enter and an exit would have had their chance.
  for (int i = 0; i < 40; ++i) {
    slab->GetTransform()->SetPosition(slab->Position() - Vector3(0, 0.1f, 0));
    StepFixed();
  }
  EXPECT_THAT(floorLog->events, IsEmpty());
}

TEST_F(ContactsTest, HandlerMayDestroyTheOtherObjectWhileNoticesGoOut) {
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  // The recorder writes the event text before it runs this hook, so the names survive the objects.
  // The stored Collision records outlive them too, which is why only the strings are read
  // afterwards.
  floorLog->onEnter = [](const Collision& collision) { engine::DestroyImmediate(collision.GetGameObject()); };
  // Both balls start at the same height and land in the same step, so the notice about "Late" is
  // still to go out when the first handler destroys "Ball".
  Ball(Vector3(0, 1, 0));
  Ball(Vector3(3, 1, 0), "Late");
  const int objects = World().ObjectCount();

  StepFixed(30);
  EXPECT_THAT(floorLog->events, ElementsAre("enter:Ball", "enter:Late"));
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
  EXPECT_EQ(World().ObjectCount(), objects - 2);
  StepFixed(5);
  EXPECT_EQ(floorLog->events.size(), 2u) << "no end notice about a destroyed object";
}

TEST_F(ContactsTest, HandlerMayDestroyItsOwnObjectAndSpawnBodies) {
  Floor();
  Rigidbody* ball = Ball(Vector3(0, 1, 0));
  auto* ballLog = ball->GetGameObject()->AddComponent<ContactRecorder>();
  ball->GetGameObject()->AddComponent<ContactRecorder>();  // told after its sibling destroyed the object
  int spawned = 0;
  // The hook lives in the recorder it destroys, so destroying comes last.
  ballLog->onEnter = [self = engine::Ref<GameObject>(ball->GetGameObject()), &spawned](const Collision&) {
    // The new body is created while notices are still being delivered, and far enough to the side
    // to touch neither the ball nor its contact.
    GameObject* next = GameObject::Create("Spawned");
    next->GetTransform()->SetPosition(Vector3(5, 2, 0));
    next->AddComponent<engine::SphereCollider>();
    next->AddComponent<Rigidbody>();
    ++spawned;
    engine::DestroyImmediate(self.Get());
  };

  StepFixed(30);
  // From here ballLog and ball point to destroyed components, so the test looks only at the
  // counter and at objects found by name.
  EXPECT_EQ(spawned, 1);
  EXPECT_EQ(GameObject::Find("Ball"), nullptr);
  GameObject* next = GameObject::Find("Spawned");
  ASSERT_NE(next, nullptr);
  StepFixed(60);
  EXPECT_NEAR(next->GetTransform()->Position().y, 0.5f, 0.02f) << "the body made in a handler is simulated";
}

TEST_F(ContactsTest, DisabledColliderEndsItsContacts) {
  Floor();
  // The gap under the ball is 0.1 m, which it closes in about 7 steps, within the 10 given.
  Rigidbody* ball = Ball(Vector3(0, 0.6f, 0));
  auto* ballLog = ball->GetGameObject()->AddComponent<ContactRecorder>();
  StepFixed(10);
  ASSERT_THAT(ballLog->events, ElementsAre("enter:Floor"));
  // Disabling the collider still sends the other side an exit, unlike destroying the object, after
  // which no end notice comes.
  GameObject::Find("Floor")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  StepFixed(40);
  EXPECT_THAT(ballLog->events, ElementsAre("enter:Floor", "exit:Floor"));
  EXPECT_LT(ball->Position().y, 0.0f) << "nothing holds it any more";
}

}  // namespace
