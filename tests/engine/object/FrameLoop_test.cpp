/*
 * Counts heap allocations over 120 engine frames while 200 behaviours take every per-frame call
 * and each keeps a coroutine waiting. Warm-up frames run before the counting scope opens, so
 * first-use growth of lists and routines is not charged to the steady state. One behaviour is
 * sampled before and after the counted frames to show that zero allocations does not simply mean
 * nothing ran.
 */
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "support/EngineTest.h"
#include "testkit/AllocationCounter.h"

namespace {

using engine::GameObject;

// Takes every per-frame call and keeps a routine waiting frame after frame.
class Spinner : public engine::Behaviour {
 public:
  float angle = 0;
  int fixedSteps = 0;
  int lateCalls = 0;
  int resumes = 0;

 protected:
  void Start() override { StartCoroutine(Tick()); }
  void Update() override { angle += 1.0f; }
  void FixedUpdate() override { ++fixedSteps; }
  void LateUpdate() override { ++lateCalls; }

 private:
  engine::Coroutine Tick() {
    for (;;) {
      co_await engine::NextFrame();
      // Counted after the wait, so the routine's first run up to the co_await adds nothing.
      ++resumes;
    }
  }

  REFLECT_DERIVED(Spinner, engine::Behaviour, FIELD(angle))
};

class FrameLoopTest : public testsupport::EngineTest {};

TEST_F(FrameLoopTest, SteadyFrameWithBehavioursAllocatesNothing) {
  constexpr int kSpinners = 200;
  constexpr int kFrames = 120;
  Spinner* first = nullptr;
  for (int i = 0; i < kSpinners; ++i) {
    Spinner* spinner = GameObject::Create("Spinner")->AddComponent<Spinner>();
    if (!first) first = spinner;
  }
  Step(3);  // starts them and lets every list and routine settle

  const float angleBefore = first->angle;
  const int resumesBefore = first->resumes;
  testkit::AllocationScope scope;
  Step(kFrames);
  // Read before the expectations below, so nothing they allocate can enter the count.
  const std::uint64_t allocations = scope.Count();

  EXPECT_EQ(allocations, 0u);
  // The frames did their work: every hook ran.
  EXPECT_FLOAT_EQ(first->angle - angleBefore, static_cast<float>(kFrames));
  EXPECT_EQ(first->resumes - resumesBefore, kFrames);
  EXPECT_GT(first->fixedSteps, 0);
  // There is no baseline here: lateCalls also holds the three warm-up frames, which lifts it above
  // kFrames.
  EXPECT_GT(first->lateCalls, kFrames);
}

}  // namespace
