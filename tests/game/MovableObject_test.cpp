// A movable object built from a small template and played frame by frame: the glide on a hit, the
// thrown copy on a miss, restarts, the fixed path tween, and the taps that must be ignored.

#include <gtest/gtest.h>

#include <functional>

#include "engine/log/LogEntry.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPath.h"
#include "game/collision/CollisionDetector.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/path/MovingPath.h"
#include "game/path/PathPoint.h"
#include "game/path/TargetPoint.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using tapfit::Axis;
using tapfit::KeyObject;
using tapfit::MovableObject;

// Plays one movable object, built in code, through its taps, glides, throws and restarts. Build
// assembles an inactive template and instantiates it, and the tests work on that instance; Key
// gives its moving object and Copy the twin that a miss throws. A test steps to a chosen stop,
// calls PutIt and checks what the following frames bring. A frame is a sixtieth of a second, so
// frame counts stand for times. Build has to come first, because unit is null until then.
struct UnitOptions {
  bool hideAfterComplete = true;
  Axis ignoringAxis = Axis::Y;
  float targetY = 0.5f;
};

// The unit: a path along X at y = 1 from -2 to 2 (two seconds a pass, linear), a target at (0, 0.5, 0)
// that ignores Y and throws downwards, a kinematic key object without gravity, and a floor whose top is
// at y = 0. A hit is any stop with |x| < 0.5.
class MovableObjectTest : public testsupport::EngineTest {
 protected:
  static constexpr float kGlideSeconds = 0.5f;
  static constexpr float kFailPause = 1.0f;

  void Build(UnitOptions options = {}) {
    GameObject* floor = GameObject::Create("Floor");
    // A box one unit high centred at -0.5 reaches from -1 to 0, which puts its top at zero.
    floor->GetTransform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40, 1, 40));

    GameObject* root = GameObject::Create("Movable");
    root->SetActive(false);  // a template: its creation handlers run once it is copied and shown
    auto* movable = root->AddComponent<MovableObject>();

    auto* path = Child(root, "Path", Vector3())->AddComponent<tapfit::MovingPath>();
    // The order of the markers is the order of the route, so the key object starts at x = -2,
    // where it is also placed below.
    for (float x : {-2.0f, 0.0f, 2.0f})
      path->path.emplace_back(
          Child(path->GetGameObject(), "Point", Vector3(x, 1, 0))->AddComponent<tapfit::PathPoint>());

    auto* target = Child(root, "Target", Vector3(0, options.targetY, 0))->AddComponent<tapfit::TargetPoint>();
    target->errorRadius = 0.5f;
    target->ignoringAxis = options.ignoringAxis;
    target->negativeThrowDirectionAxis = Axis::Y;

    GameObject* keyObject = Child(root, "Key", Vector3(-2, 1, 0));
    auto* key = keyObject->AddComponent<KeyObject>();
    auto* body = keyObject->AddComponent<engine::Rigidbody>();
    // While the path tween drives the key object, physics must not move it; a miss turns this off
    // on the thrown copy only.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    keyObject->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
    key->rigidBody = body;
    key->projection = Child(keyObject, "Projection", Vector3(-2, 1, 0));
    key->fx = Child(keyObject, "Fx", Vector3(-2, 1, 0));
    key->fx->SetActive(false);
    key->hideAfterComplete = options.hideAfterComplete;

    movable->path = path;
    movable->targetPoint = target;
    movable->movingObject = key;
    movable->timePathMoving = 2.0f;
    movable->easePathMoving = engine::Ease::Linear;
    movable->timeFinishMoving = kGlideSeconds;
    movable->easeFinishMoving = engine::Ease::Linear;
    movable->timeFailPaused = kFailPause;

    // The references set above point into the template. The instance needs its own, so everything
    // after this goes through unit, never through root.
    GameObject* unitObject = engine::Instantiate(root);
    unitObject->SetActive(true);
    unit = unitObject->GetComponent<MovableObject>();
    unit->OnSuccessEvent.Add(countSuccess);
    unit->OnFailEvent.Add(countFail);
    unit->Restart();  // as the level does before the first tap
  }

  KeyObject* Key() const { return unit->movingObject.Get(); }
  KeyObject* Copy() const { return Key()->KeyObjectClone(); }

  // Steps until the condition holds; false when it never does within `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The condition is asked before each step, so one that already holds costs no frame, and once
    // more at the end, so it may come true on the very last frame.
    for (int i = 0; i < maxFrames && !done(); ++i)
      Step();
    return done();
  }
  // Four units in two seconds make 1/30 of a unit a frame, so from -2 this stops after about 52
  // frames near x = -0.27, inside the hit range of 0.5 and still short of the target, which leaves
  // the glide some way to go on X.
  bool StepToHit() {
    return StepUntil([&] { return Key()->Position().x > -0.3f; });
  }

  MovableObject* unit = nullptr;
  int successes = 0;
  int failures = 0;
  // Kept as members so that a test can pass the same handler to Remove that Build passed to Add.
  engine::Event<>::Handler countSuccess = [this] { ++successes; };
  engine::Event<>::Handler countFail = [this] { ++failures; };

 private:
  static GameObject* Child(GameObject* parent, const char* name, Vector3 at) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform());
    // The place is set after the parent, so it is where the child ends up. Projection and Fx are
    // given the key object's own (-2, 1, 0) for that reason, and not an offset from it.
    child->GetTransform()->SetPosition(at);
    return child;
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(MovableObjectTest, CreationMakesAHiddenCopyWithItsOwnPartsAndForces) {
  Build();
  KeyObject* copy = Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, Key());
  EXPECT_EQ(copy->KeyObjectClone(), nullptr) << "the copy has no copy of its own";
  EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
  // The two are siblings. Under the key object the copy would vanish along with it when a miss
  // hides the key object.
  EXPECT_EQ(copy->GetTransform()->Parent(), Key()->GetTransform()->Parent());
  // Were this still the key object's body, a throw would push the original and leave the copy
  // hanging.
  EXPECT_EQ(copy->rigidBody->GetGameObject(), copy->GetGameObject());
  EXPECT_TRUE(copy->projection->GetTransform()->IsChildOf(copy->GetTransform()));
  EXPECT_TRUE(copy->fx->GetTransform()->IsChildOf(copy->GetTransform()));
  EXPECT_NE(copy->GetGameObject()->GetComponent<tapfit::CollisionDetector>(), nullptr);
  EXPECT_EQ(Key()->GetGameObject()->GetComponent<tapfit::CollisionDetector>(), nullptr);
  EXPECT_EQ(copy->ForceFail(), unit->forceFail);
  EXPECT_EQ(copy->ForceTorque(), unit->forceTorque);
  EXPECT_EQ(Key()->Target(), unit->targetPoint.Get());
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

TEST_F(MovableObjectTest, HitGlidesIntoTheTargetAndReportsSuccessOnlyAfterTheGlide) {
  Build();
  ASSERT_TRUE(StepToHit());
  unit->PutIt();
  EXPECT_TRUE(Key()->IsBusy());
  // Who hears about this put was fixed by the tap.
  int lateSubscriber = 0;
  engine::Event<>::Handler late = [&] { ++lateSubscriber; };
  // The handlers are swapped after the tap: the removed one must still be called for this put, and
  // the added one must not.
  unit->OnSuccessEvent.Remove(countSuccess);
  unit->OnSuccessEvent.Add(late);

  // X covers its 0.27 within a tenth of a second, while Y goes from 1 to 0.5 over the full half
  // second and is near 0.85 by now.
  Step(9);  // 0.15 s: the tested axis has snapped, the ignored one is still on its way
  EXPECT_NEAR(Key()->Position().x, 0.0f, 1e-4f);
  EXPECT_GT(Key()->Position().y, 0.6f);
  EXPECT_LT(Key()->Position().y, 1.0f);
  Step(18);  // 0.45 s
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(Key()->projection->ActiveSelf());

  Step(6);  // 0.55 s
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(lateSubscriber, 0);
  ExpectNear(Key()->Position(), Vector3(0, 0.5f, 0));
  EXPECT_FALSE(Key()->projection->ActiveSelf());
  EXPECT_TRUE(Key()->fx->ActiveSelf());
  EXPECT_FALSE(Key()->GetGameObject()->ActiveSelf()) << "hidden after its glide";
  EXPECT_TRUE(Key()->IsActivated());
  EXPECT_TRUE(Key()->IsBusy());
  EXPECT_FALSE(Copy()->GetGameObject()->ActiveSelf());

  // Two seconds are longer than the fail pause, so a tap that was wrongly accepted would have
  // raised one of the counters by the end.
  unit->PutIt();
  Step(120);
  EXPECT_EQ(successes + failures, 1);
  // The handler holds a reference to a local variable, so it has to go before the test returns.
  unit->OnSuccessEvent.Remove(late);
}

TEST_F(MovableObjectTest, TargetWithoutIgnoredAxesEndsTheGlideInATenthOfASecond) {
  // Without an ignored axis the height counts as well. The default target lies 0.5 below the path,
  // which uses up the whole radius, so the target is raised to the path.
  Build({.ignoringAxis = Axis::None, .targetY = 1.0f});
  ASSERT_TRUE(StepToHit());
  unit->PutIt();
  // Four frames are 0.07 s, before the tenth of a second is over; four more make 0.13 s.
  Step(4);
  EXPECT_EQ(successes, 0);
  Step(4);  // 0.13 s, well short of the authored half second
  EXPECT_EQ(successes, 1);
  ExpectNear(Key()->Position(), Vector3(0, 1, 0));
}

TEST_F(MovableObjectTest, MissThrowsTheCopyOntoTheFloorAndFailsAfterThePause) {
  Build();
  // Six frames bring the key object to about x = -1.8, far outside the hit range.
  Step(6);
  const Vector3 stop = Key()->Position();
  unit->PutIt();

  KeyObject* copy = Copy();
  EXPECT_FALSE(Key()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
  ExpectNear(copy->GetTransform()->Position(), stop);
  EXPECT_FALSE(copy->rigidBody->IsKinematic());
  EXPECT_FALSE(copy->rigidBody->UseGravity()) << "gravity comes with the first collision";
  EXPECT_TRUE(copy->projection->ActiveSelf());
  EXPECT_TRUE(Key()->IsActivated());

  ASSERT_TRUE(StepUntil([&] { return !copy->projection->ActiveSelf(); }, 30)) << "the copy hits the floor";
  EXPECT_TRUE(copy->rigidBody->UseGravity());
  // The box is half a unit high, so on the floor its centre is near 0.25, a drop of about 0.75
  // from the path at y = 1.
  EXPECT_LT(copy->GetTransform()->Position().y, stop.y - 0.5f);
  EXPECT_NEAR(copy->GetTransform()->Position().x, stop.x, 0.2f) << "thrown straight down";

  unit->PutIt();  // out of play: ignored
  // The result is not needed: the wait of at most 0.9 s stops early if a failure comes too soon,
  // and the next line then shows it.
  StepUntil([&] { return failures > 0; }, 54);
  EXPECT_EQ(failures, 0) << "not before the pause";
  Step(8);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);

  unit->Restart();
  EXPECT_TRUE(Key()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Key()->IsBusy());
  EXPECT_FALSE(Key()->IsActivated());
  EXPECT_TRUE(Key()->projection->ActiveSelf());
  // Half a second from the start of the path is one unit, so x should be near -1, clear of the
  // limit of -1.5.
  Step(30);
  EXPECT_GT(Key()->Position().x, -2.0f + 0.5f) << "moving again";
}

TEST_F(MovableObjectTest, FailureComesAfterThePauseInRealTimeEvenWhenTimeStands) {
  Build();
  Step(6);
  unit->PutIt();
  // Stopped after the tap, so the throw has begun but scaled time no longer advances. The pause
  // must still end between frame 57 (0.95 s) and frame 63 (1.05 s).
  engine::Time::SetTimeScale(0);
  const Vector3 thrownFrom = Copy()->GetTransform()->Position();
  Step(57);
  EXPECT_EQ(failures, 0);
  Step(6);
  EXPECT_EQ(failures, 1);
  // Physics stands still with the clock.
  ExpectNear(Copy()->GetTransform()->Position(), thrownFrom);
}

TEST_F(MovableObjectTest, RestartWithinThePauseStillReportsThatFailure) {
  Build();
  Step(6);
  unit->PutIt();
  // A third of a second into the pause. The failure is due about 40 frames later, within the 50
  // allowed below.
  Step(20);
  unit->Restart();
  EXPECT_FALSE(Key()->IsBusy());
  StepUntil([&] { return failures > 0; }, 50);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(Key()->GetGameObject()->ActiveSelf()) << "the report changes nothing in the unit";
  EXPECT_TRUE(Key()->MovingRangeTween()->IsPlaying());
}

TEST_F(MovableObjectTest, RestartDuringTheGlideKillsItWithoutSuccess) {
  Build();
  ASSERT_TRUE(StepToHit());
  unit->PutIt();
  Step(10);
  unit->Restart();
  // A second is twice the glide's length, so a glide that survived the restart would have reported
  // success by now.
  Step(60);
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(Key()->IsBusy());
  EXPECT_FALSE(Key()->fx->ActiveSelf());
  EXPECT_TRUE(Key()->projection->ActiveSelf());
  EXPECT_TRUE(Key()->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(Key()->Position().y, 1.0f, 1e-4f) << "back on the path, not on its way to the target";
}

TEST_F(MovableObjectTest, FirstPathTweenFixesRouteDurationAndEase) {
  Build();
  // A copy of the tween handle, not the pointer, so that a replacement would compare unequal
  // below.
  const engine::Tween first = *Key()->MovingRangeTween();
  Step(30);
  // Route, duration and ease all differ from the first ones, so taking over any of them would show
  // in the positions below. The call does send the tween back to its start: without that, the 30
  // frames already played would put it at x = 1 after 60 more, not at 0.
  Key()->StartMoveByPath(engine::TweenPath({Vector3(0, 0, 5), Vector3(0, 0, 50)}), 10.0f,
                         engine::Ease::InQuad);
  EXPECT_EQ(*Key()->MovingRangeTween(), first);
  EXPECT_TRUE(first.IsPlaying());

  Step(60);  // a second of the first route, from its start: the middle point
  ExpectNear(Key()->Position(), Vector3(0, 1, 0), 0.05f);
  Step(60);
  ExpectNear(Key()->Position(), Vector3(2, 1, 0), 0.05f);
  Step(60);  // and back the same way
  ExpectNear(Key()->Position(), Vector3(0, 1, 0), 0.05f);
  EXPECT_EQ(Key()->GetTransform()->Rotation(), engine::Quaternion::Identity()) << "position only";
}

TEST_F(MovableObjectTest, SecondTapInQuickSuccessionIsIgnored) {
  Build();
  ASSERT_TRUE(StepToHit());
  unit->PutIt();
  // One repeat falls in the same frame as the tap and the next a frame later, so both moments are
  // covered.
  unit->PutIt();
  Step();
  unit->PutIt();
  Step(60);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(Copy()->GetGameObject()->ActiveSelf());
}

TEST_F(MovableObjectTest, KeyStaysVisibleAfterTheGlideWithoutHideAfterCompleteAndTapsAreIgnored) {
  Build({.hideAfterComplete = false});
  ASSERT_TRUE(StepToHit());
  unit->PutIt();
  Step(40);
  ASSERT_EQ(successes, 1);
  EXPECT_TRUE(Key()->GetGameObject()->ActiveSelf());
  // Unlike a key object that was hidden after its glide, this one is not activated; being busy is
  // what marks it as out of play.
  EXPECT_FALSE(Key()->IsActivated());
  EXPECT_TRUE(Key()->IsBusy());

  unit->PutIt();
  Step(90);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  ExpectNear(Key()->Position(), Vector3(0, 0.5f, 0));
  EXPECT_FALSE(Copy()->GetGameObject()->ActiveSelf());
}

}  // namespace
