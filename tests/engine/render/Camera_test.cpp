// The main camera lookup and the camera's matrices; the debug-draw list.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Matrix4x4;
using engine::Vector3;

class CameraTest : public testsupport::EngineTest {
 protected:
  // Puts a camera on a new object of its own, tagged as main only on request. The tests borrow the
  // returned pointer and do not delete it.
  static Camera* Make(const char* name, bool tagged) {
    GameObject* object = GameObject::Create(name);
    if (tagged) object->SetTag(Camera::kMainCameraTag);
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Make("Untagged", false);
  Camera* disabled = Make("Disabled", true);
  // There are two ways to drop out of the lookup: here the component is disabled, and below the
  // object carrying it is made inactive. Both cameras keep their tag.
  disabled->SetEnabled(false);
  Camera* hidden = Make("Hidden", true);
  hidden->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);

  Camera* main = Make("Main", true);
  Make("Second", true);
  EXPECT_EQ(Camera::Main(), main);
  // This camera was made before Main, so once enabled it takes over. The lookup therefore follows
  // creation order and reflects the current state instead of staying with its earlier answer.
  disabled->SetEnabled(true);
  EXPECT_EQ(Camera::Main(), disabled);
}

TEST_F(CameraTest, DefaultsAndMatricesFollowTheTransformAndTheScreen) {
  Camera* camera = Make("Main", true);
  EXPECT_EQ(camera->FieldOfView(), 60.0f);
  EXPECT_FALSE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 5.0f);
  EXPECT_EQ(camera->NearClipPlane(), 0.3f);
  EXPECT_EQ(camera->FarClipPlane(), 1000.0f);
  // The aspect is width over height, here 0.5625 for a portrait screen of 1080 by 1920.
  EXPECT_NEAR(camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);

  // Standing at z = -10 and looking along +Z, the origin is 10 units in front: view z = -10.
  camera->GetTransform()->SetPosition(Vector3(0, 0, -10));
  const Vector3 origin = camera->WorldToCameraMatrix().MultiplyPoint3x4(Vector3::Zero());
  EXPECT_NEAR(origin.x, 0, 1e-5f);
  EXPECT_NEAR(origin.z, -10, 1e-5f);
  // A second way to the same matrix: looking from the camera's position at the origin must agree
  // in all sixteen elements.
  const Matrix4x4 lookAt = Matrix4x4::LookAt(Vector3(0, 0, -10), Vector3::Zero());
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(camera->WorldToCameraMatrix().m[i], lookAt.m[i], 1e-5f);

  // Compared exactly, since both sides start from the same field of view, aspect and clip planes.
  // The angle is given in degrees.
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Perspective(60, camera->Aspect(), 0.3f, 1000));
  camera->SetOrthographic(true);
  // The orthographic size is half the height of the view, so half the width is 5 * 0.5625 =
  // 2.8125.
  const float halfWidth = 5 * camera->Aspect();
  EXPECT_EQ(camera->ProjectionMatrix(), Matrix4x4::Ortho(-halfWidth, halfWidth, -5, 5, 0.3f, 1000));
}

TEST_F(CameraTest, GizmosKeepTheColourOfTheirMomentUntilClearedInTheirOwnEngine) {
  EXPECT_EQ(engine::Gizmos::GetColor(), engine::Color::White());
  engine::Gizmos::DrawLine(Vector3(0, 0, 0), Vector3(1, 0, 0));
  engine::Gizmos::SetColor(engine::Color::Red());
  engine::Gizmos::DrawSphere(Vector3(0, 2, 0), 0.5f);
  ASSERT_EQ(engine::Gizmos::Primitives().size(), 2u);
  // Each primitive stores the colour in force when it was drawn, so the later change to red leaves
  // the line white.
  EXPECT_EQ(engine::Gizmos::Primitives()[0].color, engine::Color::White());
  EXPECT_EQ(engine::Gizmos::Primitives()[1].color, engine::Color::Red());
  EXPECT_EQ(engine::Gizmos::Primitives()[1].radius, 0.5f);
  engine::Gizmos::Clear();
  EXPECT_TRUE(engine::Gizmos::Primitives().empty());
  // Clear also puts the drawing colour back to white, so the red set above does not leak into
  // later drawing.
  EXPECT_EQ(engine::Gizmos::GetColor(), engine::Color::White());
}

// The inner scope ends the first engine while its colour is red and its list holds a line. Neither
// may turn up again, whether no engine exists or a second one has started.
TEST(GizmosTest, AnEnginesGizmosGoWithItAndNoneAreKeptWithoutOne) {
  {
    engine::Engine first;
    engine::Gizmos::SetColor(engine::Color::Red());
    engine::Gizmos::DrawLine(Vector3(0, 0, 0), Vector3(1, 0, 0));
  }
  engine::Gizmos::DrawLine(Vector3(0, 0, 0), Vector3(1, 0, 0));  // no engine: logged, dropped
  // Reading the list without an engine is allowed and gives an empty one.
  EXPECT_TRUE(engine::Gizmos::Primitives().empty());
  engine::Engine second;
  EXPECT_TRUE(engine::Gizmos::Primitives().empty());
  EXPECT_EQ(engine::Gizmos::GetColor(), engine::Color::White());
}

}  // namespace
