// Rigid body motion: gravity and landing, forces and torques by mode, kinematic bodies, the world's
// view of enabled and active state, compounds and scaled shapes.

#include <gtest/gtest.h>

#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/object/ObjectOps.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::PhysicsScene;

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, FallsUnderGravityThenRestsOnTheFloor) {
  Floor();
  Rigidbody* ball = Ball(Vector3(0, 5, 0));

  StepFixed(10);
  // One semi-implicit Euler step per fixed step: after n steps the drop is g dt^2 n(n+1)/2.
  EXPECT_NEAR(ball->Position().y, 5.0f - 9.81f * kFixed * kFixed * 55.0f, 1e-3f);
  // Speed grows by 9.81 * 0.02 each step, so ten steps give about 1.96 m/s; the tight tolerance
  // leaves no room for noticeable drag on a default body.
  EXPECT_NEAR(ball->Velocity().y, -9.81f * kFixed * 10.0f, 1e-3f);

  // The remaining fall ends within the first second of these three, and the rest is time to settle
  // at a height equal to the radius.
  StepFixed(150);
  EXPECT_NEAR(ball->Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(ball->Velocity().Magnitude(), 0.0f, 0.05f);
  EXPECT_NEAR(ball->Position().x, 0.0f, 1e-3f);
}

// Both force suites use this record. The linear test reads the two values as velocity along x, the
// torque test as angular velocity about z.
struct ForceCase {
  ForceMode mode;
  float immediate;  // velocity along x right after the call
  float afterStep;  // after one fixed step
};

class LinearForceTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

// Velocity is read at three moments: right after the call, after one step and after two. Force and
// Acceleration wait for the step and are then used up; Impulse and VelocityChange act at once, and
// the step must not add them again. With mass 2 and a push of 4, the results are 0.04, 0.08, 2 and
// 4.
TEST_P(LinearForceTest, ModeDecidesWhenAndHowMassCounts) {
  const ForceCase& c = GetParam();
  Rigidbody* body = FreeBall(2.0f);
  // Without gravity this step leaves the body at rest, so the push meets a body that has already
  // been simulated.
  StepFixed();
  body->AddForce(Vector3(4, 0, 0), c.mode);
  EXPECT_NEAR(body->Velocity().x, c.immediate, 1e-5f);
  StepFixed();
  EXPECT_NEAR(body->Velocity().x, c.afterStep, 1e-5f);
  // FreeBall has no drag, so the speed must hold exactly; a force that was not cleared would
  // double 0.04 to 0.08 here.
  StepFixed();
  EXPECT_NEAR(body->Velocity().x, c.afterStep, 1e-5f) << "a continuous force lasts one step only";
}

// Mass 2, force 4 along x, fixed step 0.02 s.
INSTANTIATE_TEST_SUITE_P(Modes, LinearForceTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.0f, 4.0f / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 0.0f, 4.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 2.0f, 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 4.0f, 4.0f}));

class TorqueTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(TorqueTest, ModeDecidesWhenAndHowInertiaCounts) {
  const ForceCase& c = GetParam();
  Rigidbody* body = FreeBall(1.0f);  // a solid ball of radius 0.5: inertia 0.4 m r^2 = 0.1
  StepFixed();
  body->AddTorque(Vector3(0, 0, 1), c.mode);
  EXPECT_NEAR(body->AngularVelocity().z, c.immediate, 1e-4f);
  StepFixed();
  EXPECT_NEAR(body->AngularVelocity().z, c.afterStep, 1e-4f);
  EXPECT_NEAR(body->AngularVelocity().x, 0.0f, 1e-6f);
}

// With a torque of 1 and inertia 0.1, Force gives 1 / 0.1 * 0.02 = 0.2 after the step and Impulse
// gives 10 at once. Acceleration and VelocityChange skip the inertia and give 0.02 and 1.
INSTANTIATE_TEST_SUITE_P(Modes, TorqueTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.0f, 1.0f / 0.1f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 0.0f, 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f, 10.0f},
                                           ForceCase{ForceMode::VelocityChange, 1.0f, 1.0f}));

TEST_F(RigidbodyTest, SpinTurnsTheTransformTheEngineWay) {
  Rigidbody* body = FreeBall(1.0f);
  StepFixed();
  body->SetAngularVelocity(Vector3(0, std::numbers::pi_v<float>, 0));  // half a turn a second about +Y
  // 25 steps are 0.5 s, so pi radians a second turns the body by pi / 2. FreeBall's zero angular
  // drag keeps the rate constant.
  StepFixed(25);
  // A quarter turn about +Y takes forward to right in the engine's axes.
  const Vector3 forward = body->GetTransform()->Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, WithoutGravityAThrownBodyFliesStraightUntilGravityReturns) {
  Rigidbody* body = Ball(Vector3(0, 10, 0));
  body->SetUseGravity(false);
  body->SetDrag(0);
  body->AddForce(Vector3(5, 0, 0), ForceMode::Impulse);  // mass 1: 5 m/s
  // 50 steps are one second, so 5 m/s covers 5 m. The height is compared almost exactly because
  // nothing acts along y.
  StepFixed(50);
  EXPECT_NEAR(body->Position().x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(body->Position().y, 10.0f);

  // Gravity is switched back on for a body already in flight; ten steps bring it to about -1.96
  // m/s.
  body->SetUseGravity(true);
  StepFixed(10);
  EXPECT_LT(body->Velocity().y, -1.0f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Floor();
  Rigidbody* pusher = Ball(Vector3(-3, 0.5f, 0), "Pusher");
  pusher->SetIsKinematic(true);
  pusher->AddForce(Vector3(0, 100, 0), ForceMode::Impulse);  // ignored: kinematic
  Rigidbody* ball = Ball(Vector3(0, 0.5f, 0));
  StepFixed(5);

  for (int i = 0; i < 100; ++i) {
    // The pusher is moved through its transform before each step: 100 moves of 0.05 take it from
    // -3 to 2. Its reported velocity comes from that movement, 0.05 / 0.02 = 2.5 m/s.
    pusher->GetTransform()->SetPosition(pusher->Position() + Vector3(0.05f, 0, 0));
    StepFixed();
  }
  EXPECT_NEAR(pusher->Position().x, 2.0f, 1e-4f) << "the simulation does not move a kinematic body";
  EXPECT_FLOAT_EQ(pusher->Position().y, 0.5f);
  EXPECT_NEAR(pusher->Velocity().x, 0.05f / kFixed, 1e-2f);
  // Two balls of radius 0.5 touch with their centres 1 apart, so a ball pushed straight ahead ends
  // near 3 or beyond; 2.5 leaves some slack.
  EXPECT_GT(ball->Position().x, 2.5f) << "the kinematic ball swept the dynamic one ahead of it";
}

TEST_F(RigidbodyTest, KinematicCopyMadeDynamicIsThrownFromWhereItStands) {
  // What a key object's copy goes through: placed while kinematic and at rest, then released and thrown.
  Rigidbody* copy = Ball(Vector3(0, 0, 0), "Copy");
  copy->SetIsKinematic(true);
  copy->SetUseGravity(false);
  StepFixed(3);
  // No step runs between this move and the release, so the body has to take its new pose from the
  // transform. The jump must not count as motion either: 4 m in one 0.02 s step would be 200 m/s
  // along z.
  copy->GetTransform()->SetPosition(Vector3(2, 3, 4));
  copy->SetVelocity(Vector3::Zero());
  copy->SetAngularVelocity(Vector3::Zero());
  // The release has to come before AddForce, because a kinematic body ignores forces.
  copy->SetIsKinematic(false);
  copy->AddForce(Vector3(0, 0, 10), ForceMode::Impulse);
  StepFixed();
  EXPECT_NEAR(copy->Velocity().z, 10.0f, 1e-4f);
  EXPECT_NEAR(copy->Position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(copy->Position().y, 3.0f, 1e-5f);
  // Mass 1 turns the impulse into 10 m/s, which moves the copy 0.2 m in one step, from z = 4 to
  // 4.2.
  EXPECT_NEAR(copy->Position().z, 4.0f + 10.0f * kFixed, 1e-4f);
}

enum class Removal { DisableBody, DeactivateObject };

// Runs the same test for both ways of taking a body out, disabling the component or deactivating
// its object, since the world must treat them alike.
class RemovalTest : public PhysicsScene, public ::testing::WithParamInterface<Removal> {
 protected:
  void SetPresent(Rigidbody* body, bool present) {
    if (GetParam() == Removal::DisableBody) {
      body->SetEnabled(present);
    } else {
      body->GetGameObject()->SetActive(present);
    }
  }
};

TEST_P(RemovalTest, BodyLeavesTheWorldAndReturnsAtItsTransformAtRest) {
  Floor();
  Rigidbody* ball = Ball(Vector3(0, 5, 0));
  // After 20 steps the ball falls at about 3.9 m/s, so the later check for a return at rest has a
  // real speed to lose.
  StepFixed(20);
  const int objects = World().ObjectCount();
  SetPresent(ball, false);
  EXPECT_FALSE(ball->IsInWorld());
  EXPECT_EQ(World().ObjectCount(), objects - 1) << "its collider goes with it";

  const float frozenAt = ball->Position().y;
  StepFixed(20);
  EXPECT_FLOAT_EQ(ball->Position().y, frozenAt);

  // Moved while out of the world: the body must come back at this place, not where it left.
  ball->GetTransform()->SetPosition(Vector3(3, 8, 0));
  SetPresent(ball, true);
  EXPECT_EQ(World().ObjectCount(), objects);
  StepFixed();
  EXPECT_NEAR(ball->Position().x, 3.0f, 1e-5f);
  // One step of gravity from rest gives about -0.196 m/s; a body that kept its old speed would
  // read about -4.1.
  EXPECT_NEAR(ball->Velocity().y, -9.81f * kFixed, 1e-4f) << "it came back at rest";
  EXPECT_NEAR(ball->Position().y, 8.0f - 9.81f * kFixed * kFixed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalTest,
                         ::testing::Values(Removal::DisableBody, Removal::DeactivateObject));

TEST_F(RigidbodyTest, DestroyingTheBodyLeavesItsColliderStaticAndTheObjectLeavesCleanly) {
  Floor();
  Rigidbody* ball = Ball(Vector3(0, 5, 0));
  Rigidbody* other = Ball(Vector3(5, 5, 0), "Other");
  StepFixed(10);
  const int objects = World().ObjectCount();

  // Only the component is destroyed, so `ball` must not be used after this and the object is
  // looked up by name.
  engine::DestroyImmediate(ball);
  StepFixed(10);
  GameObject* left = GameObject::Find("Ball");
  ASSERT_NE(left, nullptr);
  const float y = left->GetTransform()->Position().y;
  StepFixed(10);
  EXPECT_FLOAT_EQ(left->GetTransform()->Position().y, y) << "the collider stayed, as a static one";
  // The object still counts, now as a static one. Disabling a body, by contrast, takes its
  // collider out of the world too.
  EXPECT_EQ(World().ObjectCount(), objects);

  engine::Destroy(other->GetGameObject());
  StepFixed(2);
  EXPECT_EQ(World().ObjectCount(), objects - 1);
}

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. `build` adds the colliders before the test adds the Rigidbody. `restingY` is the
// height of the object's origin, not of its lowest point.
struct RestCase {
  const char* name;
  std::function<void(GameObject*)> build;
  float restingY;
};

class RestingHeightTest : public PhysicsScene, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingHeightTest, ShapeSizeScaleAndCentreDecideWhereABodyRests) {
  Floor();
  GameObject* object = GameObject::Create("Body");
  object->GetTransform()->SetPosition(Vector3(0, 3, 0));
  GetParam().build(object);
  object->AddComponent<Rigidbody>();
  StepFixed(200);
  EXPECT_NEAR(object->GetTransform()->Position().y, GetParam().restingY, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RestingHeightTest,
    ::testing::Values(
        RestCase{"Box",
                 [](GameObject* o) { o->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 2, 1)); },
                 1.0f},
        RestCase{"ScaledSphere",
                 [](GameObject* o) {
                   o->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
                   o->AddComponent<engine::SphereCollider>();
                 },
                 1.0f},
        RestCase{"OffCentreBox",
                 [](GameObject* o) { o->AddComponent<engine::BoxCollider>()->SetCenter(Vector3(0, 1, 0)); },
                 -0.5f},
        RestCase{"StandingCapsule", [](GameObject* o) { o->AddComponent<engine::CapsuleCollider>(); }, 1.0f},
        RestCase{"LyingCapsule",
                 [](GameObject* o) { o->AddComponent<engine::CapsuleCollider>()->SetDirection(0); }, 0.5f},
        RestCase{"ChildColliderJoinsTheBody",
                 [](GameObject* o) {
                   GameObject* foot = GameObject::Create("Foot");
                   foot->GetTransform()->SetParent(o->GetTransform(), false);
                   foot->GetTransform()->SetLocalPosition(Vector3(0, -1, 0));
                   // The child has no Rigidbody of its own; its collider has to become part of the
                   // body that the test later adds to the parent.
                   foot->AddComponent<engine::BoxCollider>();
                 },
                 1.5f}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, RaycastFindsTheNearestColliderAndItsBody) {
  Floor();
  Rigidbody* ball = Ball(Vector3(0, 2, 0));
  // Kinematic, so the step below does not let the ball fall and its top stays at 2.5, which is 7.5
  // below the ray's start.
  ball->SetIsKinematic(true);
  StepFixed();

  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 100.0f, hit));
  EXPECT_EQ(hit.GetRigidbody(), ball);
  EXPECT_NEAR(hit.Distance(), 7.5f, 1e-3f);
  EXPECT_NEAR(hit.Normal().y, 1.0f, 1e-4f);

  // At x = 3 the ray misses the ball and reaches the floor. The same `hit` is reused, so a null
  // body also shows that the earlier result was overwritten.
  ASSERT_TRUE(engine::Physics::Raycast(Vector3(3, 10, 0), Vector3(0, -1, 0), 100.0f, hit));
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
  EXPECT_EQ(hit.GetCollider()->GetGameObject()->Name(), "Floor");
  EXPECT_NEAR(hit.Point().y, 0.0f, 1e-3f);

  // The floor is 10 away, out of reach of a ray of length 5. A zero direction finds nothing,
  // whatever the length.
  EXPECT_FALSE(engine::Physics::Raycast(Vector3(3, 10, 0), Vector3(0, -1, 0), 5.0f));
  EXPECT_FALSE(engine::Physics::Raycast(Vector3(3, 10, 0), Vector3::Zero(), 100.0f));
}

TEST_F(RigidbodyTest, BadSettingsAreLoggedAndKeepSaneValues) {
  Rigidbody* body = FreeBall(2.0f);
  body->SetMass(0);
  body->SetMass(-1);
  body->SetDrag(-3);
  EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
  EXPECT_FLOAT_EQ(body->Drag(), 0.0f);
  // Each of the three bad calls must leave at least one log entry.
  EXPECT_GE(LogSink().Entries().size(), 3u);
  // An impulse of 4 giving 2 m/s shows that the simulation, not just the getter, still uses mass
  // 2.
  body->AddForce(Vector3(4, 0, 0), ForceMode::Impulse);
  EXPECT_NEAR(body->Velocity().x, 2.0f, 1e-5f);
}

}  // namespace
