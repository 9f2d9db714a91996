// Particle bursts over fixed frames: the same seed gives the same burst, particles fly in the cone,
// fall, shrink and fade, a burst ends after its lifetime and leaves the engine's list, emission spreads
// over a duration, showing and hiding the object plays and stops it, frames allocate nothing, and a
// template names the component with its fields.

#include "engine/particles/ParticleBurst.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/ApplicationState.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleBursts.h"
#include "engine/resources/ResourceStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "testkit/AllocationCounter.h"

namespace {

using engine::GameObject;
using engine::Particle;
using engine::ParticleBurst;
using engine::Vector3;

// Gives the tests a playing burst with chosen settings and a way to record where its particles
// are.
class ParticleBurstTest : public testsupport::EngineTest {
 protected:
  // A burst on a new object at (1, 2, 3), playing from this frame with `arrange`'s settings.
  ParticleBurst* Burst(void (*arrange)(ParticleBurst&) = nullptr) {
    GameObject* object = GameObject::Create("Fx");
    object->GetTransform()->SetPosition({1, 2, 3});
    auto* burst = object->AddComponent<ParticleBurst>();
    // Settings go in before Play, so the particles are emitted with them. The parameter is a plain
    // function pointer, so the lambdas passed here cannot capture anything.
    if (arrange) arrange(*burst);
    burst->Play();
    return burst;
  }

  std::vector<Vector3> Positions(const ParticleBurst& burst) {
    // Copied out by value, because RunSeeded destroys the burst before its positions are compared.
    std::vector<Vector3> positions;
    for (const Particle& particle : burst.Particles())
      positions.push_back(particle.position);
    return positions;
  }

  std::vector<Vector3> RunSeeded(int seed) {
    // Seeded before the burst exists, so every random draw it makes comes from this seed.
    engine::Random::InitState(seed);
    ParticleBurst* burst = Burst([](ParticleBurst& b) {
      b.count = 40;
      b.spreadAngle = 60;
    });
    Step(10);
    std::vector<Vector3> positions = Positions(*burst);
    // Removed at once, so an earlier burst cannot draw from the random sequence of the next run.
    engine::DestroyImmediate(burst->GetGameObject());
    return positions;
  }
};

TEST_F(ParticleBurstTest, TheSameSeedGivesTheSameBurst) {
  const std::vector<Vector3> first = RunSeeded(42);
  const std::vector<Vector3> again = RunSeeded(42);
  const std::vector<Vector3> other = RunSeeded(43);
  ASSERT_EQ(first.size(), 40u);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Exact equality on purpose: the same seed must repeat the same arithmetic, not just land
    // close.
    EXPECT_EQ(first[i].x, again[i].x);
    EXPECT_EQ(first[i].y, again[i].y);
    EXPECT_EQ(first[i].z, again[i].z);
  }
  EXPECT_NE(first[0].x, other[0].x);
}

TEST_F(ParticleBurstTest, ParticlesFlyAlongTheObjectsUpThenFallShrinkAndFade) {
  ParticleBurst* burst = Burst([](ParticleBurst& b) {
    b.count = 5;
    b.spreadAngle = 0;
    // Equal speed limits and a zero spread take the chance out of the motion, so all five
    // particles follow one path that can be worked out by hand.
    b.speedMin = b.speedMax = 3;
    b.gravity = 0;
    b.lifetime = 1;
    b.startSize = 0.4f;
    b.endSize = 0;
    b.startColor = {1, 1, 1, 1};
    b.endColor = {1, 0, 0, 0};
  });
  burst->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, 90));  // up now points to -x
  // Plays again so that emission uses the new rotation; the helper's own Play came before the
  // turn.
  burst->Play();
  Step(1, 0.25f);  // emitted at the object
  for (const Particle& particle : burst->Particles())
    EXPECT_EQ(particle.position, Vector3(1, 2, 3));
  Step(2, 0.25f);  // half their life
  ASSERT_EQ(burst->Particles().size(), 5u);
  for (const Particle& particle : burst->Particles()) {
    // The emitting step does not move particles, so two steps of 0.25 give an age of 0.5. At speed
    // 3 along -x that is 1 - 3 * 0.5 = -0.5. Halfway through life, size goes from 0.4 to 0.2, and
    // green and alpha from 1 to 0.5.
    EXPECT_NEAR(particle.position.x, 1 - 1.5f, 1e-4f);
    EXPECT_NEAR(particle.position.y, 2, 1e-4f);
    EXPECT_NEAR(particle.size, 0.2f, 1e-4f);
    EXPECT_NEAR(particle.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-4f);
  }

  burst->gravity = 10;
  burst->GetTransform()->SetRotation(engine::Quaternion::Identity());
  burst->Play();
  Step(2, 0.1f);
  // The first step emits and the second moves, so gravity acts for 0.1: 3 - 10 * 0.1 = 2.
  EXPECT_NEAR(burst->Particles()[0].velocity.y, 3 - 1, 1e-4f);
  // The velocity is updated before the position, so the step moves by 2 * 0.1 = 0.2. Moving first
  // would give 0.3.
  EXPECT_NEAR(burst->Particles()[0].position.y, 2 + 0.2f, 1e-4f);
}

TEST_F(ParticleBurstTest, ABurstEndsAfterItsLifetimeAndItsFramesAllocateNothing) {
  ParticleBurst* burst = Burst([](ParticleBurst& b) {
    b.count = 200;
    b.lifetime = 0.5f;
  });
  // Emission happens in this frame, ahead of the allocation count below.
  Step();
  ASSERT_EQ(burst->Particles().size(), 200u);
  EXPECT_EQ(engine::ParticleBursts::Instance().Count(), 1u);
  {
    // Simulate is called directly inside this scope, so the count covers the burst's own work and
    // not the rest of an engine frame.
    testkit::AllocationScope allocations;
    for (int frame = 0; frame < 20; ++frame)
      burst->Simulate(kFrame);
    EXPECT_EQ(allocations.Count(), 0u);
  }
  Step(30);  // past half a second in all
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_TRUE(burst->Particles().empty());
  // A finished burst leaves the shared list by itself, without the object being hidden or
  // destroyed.
  EXPECT_EQ(engine::ParticleBursts::Instance().Count(), 0u);
}

TEST_F(ParticleBurstTest, ADurationSpreadsTheCountAndLoopingKeepsItGoing) {
  ParticleBurst* spread = Burst([](ParticleBurst& b) {
    b.count = 10;
    b.duration = 1;
    b.lifetime = 5;
  });
  Step(1, 0.25f);
  Step(1, 0.25f);
  // Half of the one-second duration has passed, so 10 * 0.5 = 5 are out. The lifetime of 5 keeps
  // every particle alive, which makes the list size equal to the number emitted.
  EXPECT_EQ(spread->Particles().size(), 5u);
  Step(2, 0.25f);
  EXPECT_EQ(spread->Particles().size(), 10u);

  ParticleBurst* looping = Burst([](ParticleBurst& b) {
    b.count = 10;
    b.duration = 0.5f;
    b.lifetime = 0.8f;
    b.looping = true;
  });
  for (int i = 0; i < 40; ++i) {
    Step(1, 0.1f);
    // Checked after each step, because the overlap of cycles varies and the particle list must
    // stay within its capacity throughout.
    ASSERT_LE(looping->Particles().size(), looping->Capacity());
  }
  EXPECT_TRUE(looping->IsPlaying());
  // Ten per 0.5 seconds is 20 a second, and with a life of 0.8 about 16 are alive at once, more
  // than the 10 of a single cycle.
  EXPECT_GE(looping->Particles().size(), 10u);  // more than one cycle alive at once
}

TEST_F(ParticleBurstTest, ShowingTheObjectPlaysAndHidingItStops) {
  GameObject* fx = GameObject::Create("Fx");
  // Hidden before the component is added, so that adding it does not start the burst.
  fx->SetActive(false);
  auto* burst = fx->AddComponent<ParticleBurst>();
  EXPECT_FALSE(burst->IsPlaying());
  fx->SetActive(true);
  EXPECT_TRUE(burst->IsPlaying());
  Step();
  // No field was set here, so 20 is the component's default count, emitted in one go.
  EXPECT_EQ(burst->Particles().size(), 20u);
  fx->SetActive(false);
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_TRUE(burst->Particles().empty());
  EXPECT_EQ(engine::ParticleBursts::Instance().Count(), 0u);
}

TEST_F(ParticleBurstTest, ATemplateNamesTheBurstAndItsFields) {
  testsupport::TempFolder folder;
  // Must come before the load, which finds "Fx/Stars" as Resources/Fx/Stars.prefab below this
  // path.
  Engine().GetApplication().SetDataPath(folder.PathText());
  folder.Write("Resources/Fx/Stars.prefab", R"({"$type": "GameObject", "name": "Stars", "active": false,
      "components": [{"$type": "ParticleBurst", "count": 7, "lifetime": 0.3, "speedMin": 1, "speedMax": 2,
                      "spreadAngle": 45, "gravity": 2, "startSize": 0.5, "endSize": 0.1,
                      "startColor": [1, 0.5, 0, 1], "endColor": [1, 1, 0, 0], "playOnEnable": true,
                      "duration": 0, "looping": false}]})");
  engine::Ref<GameObject> stars = engine::Resources::Load<GameObject>("Fx/Stars");
  ASSERT_TRUE(stars);
  GameObject* copy = engine::Instantiate(stars.Get());
  auto* burst = copy->GetComponent<ParticleBurst>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->count, 7);
  EXPECT_FLOAT_EQ(burst->spreadAngle, 45);
  EXPECT_FLOAT_EQ(burst->startColor.g, 0.5f);
  // The template is inactive and so is its copy. Activating the copy starts the burst through
  // playOnEnable, with no call to Play.
  copy->SetActive(true);
  Step();
  // A duration of 0 emits all seven in the first frame, and their life of 0.3 seconds has not run
  // out yet.
  EXPECT_EQ(burst->Particles().size(), 7u);
}

}  // namespace
