#pragma once
// Shared by the tween tests: an engine stepped in sixteenths of a second (exact in binary, so tween
// times land exactly on frame edges), and transforms to move.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/EngineTest.h"

namespace tweentest {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public testsupport::EngineTest {
 protected:
  static constexpr float kStep = 0.0625f;

  engine::Transform* Make(engine::Vector3 at = {}, const char* name = "Mover") {
    engine::Transform* t = engine::GameObject::Create(name)->GetTransform();
    t->SetPosition(at);
    return t;
  }

  // Advances the engine by `seconds` (a multiple of kStep) and keeps the running total.
  void Run(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kStep));
    Step(frames, kStep);
    now_ += static_cast<float>(frames) * kStep;
  }
  // Advances to the absolute time `seconds` since the test began.
  void RunTo(float seconds) { Run(seconds - now_); }

 private:
  float now_ = 0;
};

}  // namespace tweentest
