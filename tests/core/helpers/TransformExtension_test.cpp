/*
 * Covers two jobs of TransformExtension: joining the names from the root down into a path, and
 * replacing a single coordinate of a local or world position. The six setters share one
 * table-driven test, in which each row gives the setter, the space it works in and the axis it may
 * change.
 */
#include "core/helpers/TransformExtension.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using tapfit::TransformExtension;

class TransformExtensionTest : public testsupport::EngineTest {
 protected:
  // Without a parent the transform stays at the root of the scene.
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->GetTransform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformExtensionTest, FullTransformNameJoinsTheNamesFromTheRoot) {
  Transform* root = Make("Root");
  Transform* a = Make("A", root);
  Transform* b = Make("B", a);

  // Every name gets a slash in front, the root's included; a null transform gives an empty text.
  EXPECT_EQ(TransformExtension::FullTransformName(root), "/Root");
  EXPECT_EQ(TransformExtension::FullTransformName(a), "/Root/A");
  EXPECT_EQ(TransformExtension::FullTransformName(b), "/Root/A/B");
  EXPECT_EQ(TransformExtension::FullTransformName(nullptr), "");
}

// One setter and what it should touch: `axis` is 0, 1 or 2 for x, y or z, and `world` picks the
// space. `name` is also searched for in the log, so it must match what the setter writes there.
struct CoordinateCase {
  const char* name;
  void (*set)(Transform*, float);
  bool world;
  int axis;
};

// Under a moved, rotated, scaled parent, so local and world coordinates differ.
TEST_F(TransformExtensionTest, EachSetterReplacesOneCoordinateAndKeepsTheOthers) {
  const CoordinateCase cases[] = {
      {"SetLocalPositionX", &TransformExtension::SetLocalPositionX, false, 0},
      {"SetLocalPositionY", &TransformExtension::SetLocalPositionY, false, 1},
      {"SetLocalPositionZ", &TransformExtension::SetLocalPositionZ, false, 2},
      {"SetGlobalPositionX", &TransformExtension::SetGlobalPositionX, true, 0},
      {"SetGlobalPositionY", &TransformExtension::SetGlobalPositionY, true, 1},
      {"SetGlobalPositionZ", &TransformExtension::SetGlobalPositionZ, true, 2},
  };
  for (const CoordinateCase& c : cases) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 20, 30});
    parent->SetRotation(engine::Quaternion::Euler({0, 90, 0}));
    parent->SetLocalScale({2, 2, 2});
    Transform* t = Make("t", parent);
    t->SetLocalPosition({1, 2, 3});
    // Read in the space the setter works in. Under a parent turned by 90 degrees, a change along
    // one world axis shows up on another local axis, so comparing in the wrong space would fail.
    const Vector3 before = c.world ? t->Position() : t->LocalPosition();

    c.set(t, -7);

    const Vector3 after = c.world ? t->Position() : t->LocalPosition();
    for (int axis = 0; axis < 3; ++axis) {
      // For SetLocalPositionY the local position {1, 2, 3} must become {1, -7, 3}.
      const float expected = axis == c.axis ? -7.0f : before[axis];
      EXPECT_NEAR(after[axis], expected, 1e-4f) << c.name << " axis " << axis;
    }
    c.set(nullptr, 0);
    // The log is not cleared between rows, so each row looks for its own setter's name.
    EXPECT_TRUE(LogSink().Contains(engine::LogType::Error, c.name)) << c.name;
  }
}

}  // namespace
