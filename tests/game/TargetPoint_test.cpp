// The target's hit test with ignored axes, the throw direction, and the per-axis target values.

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "game/path/TargetPoint.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using tapfit::Axis;
using tapfit::TargetPoint;

// Every call to Target makes a new object, and the tests never destroy earlier ones, so targets
// from previous cases stay in the scene. That does no harm here, since each check asks one target
// directly.
class TargetPointTest : public testsupport::EngineTest {
 protected:
  // The defaults describe a plain target: no axis ignored, radius 1, no negative direction. Tests
  // pass only the arguments their case is about.
  TargetPoint* Target(Vector3 at, Axis ignoring = Axis::None, float radius = 1, Axis negative = Axis::None) {
    engine::GameObject* object = engine::GameObject::Create("Target");
    object->GetTransform()->SetPosition(at);
    auto* target = object->AddComponent<TargetPoint>();
    target->ignoringAxis = ignoring;
    target->errorRadius = radius;
    target->negativeThrowDirectionAxis = negative;
    return target;
  }
};

// The stop's distance to the target is taken over the tested axes alone and must be less than the
// radius. Being equal is a miss, which is why radius 0 can never be hit.
TEST_F(TargetPointTest, HitIsStrictlyInsideTheRadiusWithIgnoredAxesLeftOut) {
  struct Case {
    const char* name;
    Axis ignoring;
    float radius;
    Vector3 target;
    Vector3 stop;
    bool hit;
  };
  // Worked distances: (0.6, 0, 0.6) gives 0.36 + 0.36 = 0.72, below 1 squared, so it hits; (0.5,
  // 0.5, 0.8) gives 0.25 + 0.25 + 0.64 = 1.14 and misses. With all axes ignored the distance is 0,
  // which is below 0.01 but not below 0.
  const Case cases[] = {
      {"radius 0 misses even the target itself", Axis::None, 0, {1, 2, 3}, {1, 2, 3}, false},
      {"inside the radius", Axis::None, 1, {0, 0, 0}, {0.6f, 0, 0.6f}, true},
      {"on the radius misses", Axis::None, 1, {0, 0, 0}, {1, 0, 0}, false},
      {"every axis counts without ignored ones", Axis::None, 1, {0, 0, 0}, {0.5f, 0.5f, 0.8f}, false},
      {"far along an ignored axis hits", Axis::X, 0.5f, {0, 0, 0}, {100, 0.3f, 0}, true},
      {"off along a tested axis misses", Axis::X, 0.5f, {0, 0, 0}, {0, 0.6f, 0}, false},
      {"target's own ignored coordinate is left out too", Axis::Y, 0.5f, {0, 40, 0}, {0.1f, -3, 0}, true},
      {"Z ignored", Axis::Z, 1, {2, 3, 4}, {2.5f, 3.5f, -40}, true},
      {"all ignored: anything hits", Axis::X | Axis::Y | Axis::Z, 0.01f, {1, 2, 3}, {-50, 70, 9}, true},
      {"all ignored with radius 0: nothing hits",
       Axis::X | Axis::Y | Axis::Z,
       0,
       {1, 2, 3},
       {1, 2, 3},
       false},
  };
  for (const Case& c : cases) {
    TargetPoint* target = Target(c.target, c.ignoring, c.radius);
    EXPECT_EQ(target->CheckHitOnSuccess(c.stop), c.hit) << c.name;
  }
}

// An ignored axis contributes 1, or -1 if it is also marked negative, and a tested axis
// contributes 0. The result is not normalised: X and Y together give (1, 1, 0).
TEST_F(TargetPointTest, ThrowDirectionRunsAlongTheIgnoredAxesOnly) {
  struct Case {
    Axis ignoring;
    Axis negative;
    Vector3 direction;
  };
  // A negative mark on an axis that is not ignored has no effect, as the second and fourth rows
  // show.
  const Case cases[] = {
      {Axis::None, Axis::None, {0, 0, 0}},
      {Axis::None, Axis::X | Axis::Y | Axis::Z, {0, 0, 0}},
      {Axis::Z, Axis::Z, {0, 0, -1}},
      {Axis::X, Axis::Z, {1, 0, 0}},
      {Axis::X | Axis::Y, Axis::None, {1, 1, 0}},
      {Axis::X | Axis::Y | Axis::Z, Axis::Y, {1, -1, 1}},
  };
  for (const Case& c : cases) {
    const Vector3 direction = Target({}, c.ignoring, 1, c.negative)->GetIgnoringDirection();
    EXPECT_EQ(direction.x, c.direction.x);
    EXPECT_EQ(direction.y, c.direction.y);
    EXPECT_EQ(direction.z, c.direction.z);
  }
}

// The parent stands at x = 10 and the target at local x = 1, so 11 can only come from the world
// position. An ignored axis gives an empty optional, not a zero.
TEST_F(TargetPointTest, TargetValuesAreTheWorldCoordinatesOfTheTestedAxes) {
  engine::GameObject* parent = engine::GameObject::Create("Level");
  parent->GetTransform()->SetPosition(Vector3(10, 0, 0));
  TargetPoint* target = Target({}, Axis::Z, 1, Axis::Z);
  target->GetTransform()->SetParent(parent->GetTransform(), false);
  target->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));

  EXPECT_EQ(target->TargetX(), 11.0f);
  EXPECT_EQ(target->TargetY(), 2.0f);
  EXPECT_EQ(target->TargetZ(), std::nullopt);
  // The axis field is read at each call, so changing it on a live target swaps which values are
  // present.
  target->ignoringAxis = Axis::X | Axis::Y;
  EXPECT_EQ(target->TargetX(), std::nullopt);
  EXPECT_EQ(target->TargetY(), std::nullopt);
  EXPECT_EQ(target->TargetZ(), 3.0f);
}

}  // namespace
