// The animation variant picked when an object starts.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/log/LogEntry.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "game/scene/AnimationRandomizer.h"
#include "support/EngineTest.h"

namespace {

using engine::Animator;
using engine::GameObject;
using tapfit::AnimationRandomizer;

using AnimationRandomizerTest = testsupport::EngineTest;

TEST_F(AnimationRandomizerTest, StartsPickEachOfTheThreeVariantsAndNothingElse) {
  // A fixed seed makes the picks the same on every run, so the check below cannot fail by chance.
  engine::Random::InitState(20240601);
  auto controller = std::make_unique<engine::AnimatorController>("Variants");
  controller->AddParameter("AnimationNum", engine::AnimatorParameterType::Int);
  std::vector<Animator*> animators;
  // With 60 even picks among three values, the chance that one never turns up is about 3 *
  // (2/3)^60, or less than one in a billion.
  for (int i = 0; i < 60; ++i) {
    GameObject* object = GameObject::Create("Pig");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(controller.get());
    object->AddComponent<AnimationRandomizer>();
    animators.push_back(animator);
  }
  EXPECT_EQ(animators.front()->GetInteger("AnimationNum"), 0) << "nothing before the first frame";

  Step();
  std::map<int, int> seen;
  for (Animator* animator : animators)
    ++seen[animator->GetInteger("AnimationNum")];
  // Three distinct integers with 1 as the smallest and 3 as the largest can only be 1, 2 and 3, so
  // the middle one needs no check.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.begin()->first, 1);
  EXPECT_EQ(seen.rbegin()->first, 3);
}

// An object without an Animator is a permitted setup: the component must stay silent, with neither
// a warning nor an error in the log.
TEST_F(AnimationRandomizerTest, WithoutAnAnimatorNothingHappens) {
  GameObject::Create("Plain")->AddComponent<AnimationRandomizer>();
  Step();
  EXPECT_EQ(LogSink().Count(engine::LogType::Warning), 0u);
  EXPECT_EQ(LogSink().Count(engine::LogType::Error), 0u);
}

}  // namespace
