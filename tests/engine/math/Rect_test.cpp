/*
 * Tests the edge rules of Rect, which is built from a corner plus width and height. Intervals are
 * half-open: the minimum edges belong to the rectangle and the maximum edges do not, so neighbours
 * that touch neither share a point nor overlap.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rect, ContainsTheMinEdgesButNotTheMaxEdges) {
  Rect r(1, 2, 3, 4);  // x 1..4, y 2..6
  struct Case {
    Vector2 p;
    bool inside;
  };
  for (Case c : {Case{{1, 2}, true},
                 {{2, 3}, true},
                 {{3.999f, 5.999f}, true},
                 {{4, 3}, false},
                 {{2, 6}, false},
                 {{0.999f, 3}, false},
                 {{4, 6}, false}}) {
    EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
  }
  // With zero size the minimum and maximum edges coincide, and the excluded maximum wins.
  EXPECT_FALSE(Rect(0, 0, 0, 0).Contains(Vector2::Zero()));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
  Rect r = Rect::MinMaxRect(1, 2, 4, 6);
  EXPECT_EQ(r, Rect(1, 2, 3, 4));
  // Moving one edge changes the size: xMax stays at 4, so the width grows from 3 to 4. SetCenter,
  // further down, shifts the rectangle and keeps its size.
  r.SetXMin(0);
  r.SetYMax(10);
  EXPECT_EQ(r, Rect(0, 2, 4, 8));
  r.SetYMin(3);
  r.SetXMax(2);
  EXPECT_EQ(r, Rect(0, 3, 2, 7));
  EXPECT_EQ(r.Center(), Vector2(1, 6.5f));
  r.SetCenter(Vector2::Zero());
  EXPECT_EQ(r, Rect(-1, -3.5f, 2, 7));
  EXPECT_EQ(r.Size(), Vector2(2, 7));
}

TEST(Rect, OverlapsNeedsSharedArea) {
  Rect r(0, 0, 2, 2);
  EXPECT_TRUE(r.Overlaps(Rect(1, 1, 2, 2)));
  EXPECT_FALSE(r.Overlaps(Rect(2, 0, 2, 2)));  // touching edge
  EXPECT_FALSE(r.Overlaps(Rect(0, 3, 2, 2)));
  EXPECT_TRUE(r.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));  // inside
}

}  // namespace
}  // namespace engine
