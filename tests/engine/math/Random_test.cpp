/*
 * Checks that RandomSource is a repeatable stream whose seed or saved state determines what
 * follows, that its derived draws stay within their ranges and shapes, and that the static Random
 * functions run on such a stream. Seeds are fixed, so the statistical checks give the same result
 * on each run. Draws advance shared state, which makes the order of calls part of what is tested.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/RandomSource.h"

namespace engine {
namespace {

// Takes the source by reference so that the caller's stream moves on by count values.
std::vector<uint32_t> Draw(RandomSource& rng, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i)
    out.push_back(rng.NextUInt());
  return out;
}

TEST(Random, SameSeedSameStreamOnEveryPlatform) {
  RandomSource a(42), b(42), c(43);
  std::vector<uint32_t> first = Draw(a, 8);
  EXPECT_EQ(first, Draw(b, 8));
  EXPECT_NE(first, Draw(c, 8));
  // Pinned values: a change to the generator or its seeding breaks every replay, so it must show here.
  RandomSource pinned(1);
  EXPECT_EQ(Draw(pinned, 3), (std::vector<uint32_t>{1695105466u, 1423115009u, 634581793u}));
  RandomSource reference;
  // Setting the state directly bypasses seeding, so a failure here but not above, or the reverse,
  // tells generator and seeding apart.
  reference.SetState(RandomSource::State{{1, 2, 3, 4}});  // the generator's published first outputs
  EXPECT_EQ(Draw(reference, 2), (std::vector<uint32_t>{11520u, 0u}));
  // Eight values have been drawn from a by now; seeding again must discard that progress.
  a.Seed(42);
  EXPECT_EQ(Draw(a, 8), first);
}

TEST(Random, StateCanBeSavedAndRestored) {
  RandomSource rng(7);
  rng.NextUInt();
  RandomSource::State saved = rng.GetState();
  std::vector<uint32_t> next = Draw(rng, 4);
  rng.SetState(saved);
  EXPECT_EQ(Draw(rng, 4), next);
  rng.SetState(RandomSource::State{{0, 0, 0, 0}});  // a dead state is refused
  // One zero is a legal output, as the reference stream above shows, so two draws are combined.
  EXPECT_NE(rng.NextUInt() | rng.NextUInt(), 0u);
}

TEST(Random, IntRangeExcludesTheMaximum) {
  RandomSource rng(5);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = rng.Range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(rng.Range(7, 7), 7);
  // With the bounds reversed the integer form returns its first argument, while the float form
  // below accepts them in either order.
  EXPECT_EQ(rng.Range(7, 3), 7);
  for (int i = 0; i < 100; ++i) {
    // The minimum is written as a subtraction because 2147483648 is not an int literal. The span,
    // 2^32 - 1, exceeds int but fits 32 unsigned bits.
    int v = rng.Range(-2147483647 - 1, 2147483647);  // the widest span does not overflow
    ASSERT_LT(v, 2147483647);
  }
}

TEST(Random, FloatRangesIncludeBothEnds) {
  RandomSource rng(9);
  // Starting each extreme at the opposite end lets the first draw replace it.
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = rng.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = Mathf::Min(lo, v);
    hi = Mathf::Max(hi, v);
    float r = rng.Range(-3.0f, 5.0f);
    ASSERT_GE(r, -3.0f);
    ASSERT_LE(r, 5.0f);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
  EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
  float swapped = rng.Range(5.0f, -3.0f);
  EXPECT_GE(swapped, -3.0f);
  EXPECT_LE(swapped, 5.0f);
}

TEST(Random, GeometricSamplesStayOnTheirShapes) {
  RandomSource rng(11);
  for (int i = 0; i < 500; ++i) {
    ASSERT_LE(rng.InsideUnitCircle().SqrMagnitude(), 1.0f);
    ASSERT_LE(rng.InsideUnitSphere().SqrMagnitude(), 1.0f);
    ASSERT_NEAR(rng.OnUnitSphere().Magnitude(), 1.0f, 1e-6f);
    Quaternion q = rng.RotationUniform();
    // The dot product of q with itself is its squared length, and a rotation needs length 1.
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    Color c = rng.ColorHSV();
    ASSERT_GE(c.r, 0.0f);
    ASSERT_LE(c.r, 1.0f);
    ASSERT_EQ(c.a, 1.0f);
  }
}

TEST(Random, SharedStreamRestartsFromInitState) {
  Random::InitState(123);
  int a = Random::Range(0, 1000);
  float b = Random::Value();
  Random::InitState(123);
  // Range and Value must be repeated in the same order, as each consumes from the one stream.
  EXPECT_EQ(Random::Range(0, 1000), a);
  EXPECT_EQ(Random::Value(), b);
  RandomSource same(123);
  EXPECT_EQ(same.Range(0, 1000), a);  // the shared stream is a plain RandomSource
}

}  // namespace
}  // namespace engine
