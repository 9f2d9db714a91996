/*
 * Exercises Matrix4x4 as a transform: building it from translation, rotation and scale, applying
 * it to points and directions, inverting it and taking it apart again, then the view and
 * projection matrices. Vectors are columns, so in a product the right-hand matrix acts first and
 * the translation sits in column 3. View space looks along -Z, and clip depth runs from -1 at the
 * near plane to 1 at the far plane.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares the 16 stored elements one by one, and carries on after a mismatch so that a failure
// shows each wrong element.
void ExpectNearlyEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f) {
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "element " << i;
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  Matrix4x4 m = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
  // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0).
  // MultiplyVector leaves out the last step.
  EXPECT_EQ(m.MultiplyPoint3x4(Vector3::Forward()), Vector3(12, 0, 0));
  EXPECT_EQ(m.MultiplyPoint(Vector3::Forward()), Vector3(12, 0, 0));
  EXPECT_EQ(m.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0));
  EXPECT_EQ(m.GetPosition(), Vector3(10, 0, 0));
  EXPECT_EQ(m(0, 3), 10.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(10, 0, 0, 1));
  EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
  ExpectNearlyEqual(m, Matrix4x4::Translate(Vector3(10, 0, 0)) *
                           Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                           Matrix4x4::Scale(Vector3(2, 2, 2)));
}

TEST(Matrix4x4, InverseUndoesTrs) {
  Matrix4x4 m = Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(30, -60, 15), Vector3(0.5f, 2, 3));
  ExpectNearlyEqual(m * m.Inverse(), Matrix4x4::Identity());
  ExpectNearlyEqual(m.Inverse() * m, Matrix4x4::Identity());
  Vector3 p(4, 5, 6);
  EXPECT_EQ(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  // Rotation and translation do not change the determinant, so it is the product of the scales:
  // 0.5 * 2 * 3 = 3.
  EXPECT_NEAR(m.Determinant(), 3.0f, 1e-5f);
  ExpectNearlyEqual(m.Transpose().Transpose(), m, 0.0f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
  // A zero scale on Y flattens space, so the determinant is 0 and no inverse exists.
  Matrix4x4 flat = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 0, 1));
  EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
  EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, LossyScaleAndRotationSurviveAZeroScale) {
  Quaternion r = Quaternion::Euler(20, 40, 60);
  Matrix4x4 m = Matrix4x4::TRS(Vector3::Zero(), r, Vector3(2, 0, 3));
  EXPECT_EQ(m.LossyScale(), Vector3(2, 0, 3));
  EXPECT_EQ(m.Rotation(), r);
  // With two axes scaled to zero, the turn about the remaining one is lost, so only the direction
  // of Up is compared.
  EXPECT_EQ(Matrix4x4::TRS(Vector3::Zero(), r, Vector3(0, 5, 0)).Rotation() * Vector3::Up(),
            r * Vector3::Up());
  // A mirrored matrix has a negative determinant; the sign is expected back on X, leaving the
  // rotation free of the mirror.
  EXPECT_EQ(Matrix4x4::TRS(Vector3::Zero(), r, Vector3(-2, 1, 1)).LossyScale(), Vector3(-2, 1, 1));
  EXPECT_EQ(Matrix4x4::TRS(Vector3::Zero(), r, Vector3(-2, 1, 1)).Rotation(), r);
}

TEST(Matrix4x4, LookAtAndPerspectivePutTheTargetInTheMiddleOfTheClipVolume) {
  Vector3 eye(0, 0, -10);
  Matrix4x4 view = Matrix4x4::LookAt(eye, Vector3::Zero());
  EXPECT_EQ(view.MultiplyPoint3x4(Vector3::Zero()), Vector3(0, 0, -10));   // in front is -Z in view space
  EXPECT_EQ(view.MultiplyPoint3x4(Vector3(1, 2, 0)), Vector3(1, 2, -10));  // right stays right, up stays up

  Matrix4x4 proj = Matrix4x4::Perspective(90, 2.0f, 1, 100);
  Matrix4x4 viewProj = proj * view;
  // Depth is not linear after the divide by w: ten units away with planes 1 and 100 gives 8.18 /
  // 10, about 0.82.
  EXPECT_EQ(viewProj.MultiplyPoint(Vector3::Zero()), Vector3(0, 0, proj.MultiplyPoint(Vector3(0, 0, -10)).z));
  EXPECT_NEAR(proj.MultiplyPoint(Vector3(0, 0, -1)).z, -1.0f, 1e-5f);   // near plane
  EXPECT_NEAR(proj.MultiplyPoint(Vector3(0, 0, -100)).z, 1.0f, 1e-5f);  // far plane
  // At distance 1, half of a 90 degree vertical view is tan 45 = 1 high, and aspect 2 makes it 2
  // wide.
  EXPECT_EQ(proj.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));  // fov 90 edge, aspect 2

  Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10);
  EXPECT_EQ(ortho.MultiplyPoint(Vector3(4, -2, 0)), Vector3(1, -1, -1));
  EXPECT_EQ(ortho.MultiplyPoint(Vector3(-4, 2, -10)), Vector3(-1, 1, 1));
}

}  // namespace
}  // namespace engine
