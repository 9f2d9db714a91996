// Paths: the cached route, the start position, the editor tools, and the editor overlays of the path
// pieces.

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/object/Transform.h"
#include "engine/render/Gizmos.h"
#include "game/movable/MovableObject.h"
#include "game/path/MovingPath.h"
#include "game/path/PathPoint.h"
#include "game/path/TargetPoint.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::GizmoPrimitive;
using engine::Gizmos;
using engine::Vector3;
using tapfit::MovingPath;
using tapfit::PathPoint;

// Builds paths from loose markers and checks the route, the start position, the editing helpers
// and the drawn overlays. Path adds one marker for each given position, in order, and tests then
// move, destroy or append markers to see which results are cached and which follow the markers.
// Destroyed markers stay in the list as dead entries until something clears them, and several
// tests rest on that. The gizmo colour and the list of drawn primitives are shared state, so the
// fixture clears them before and after each test.
class MovingPathTest : public testsupport::EngineTest {
 protected:
  MovingPathTest() { Gizmos::Clear(); }
  ~MovingPathTest() override { Gizmos::Clear(); }

  MovingPath* Path(std::initializer_list<Vector3> points) {
    auto* path = GameObject::Create("Path")->AddComponent<MovingPath>();
    for (Vector3 at : points)
      path->path.emplace_back(Point(at));
    return path;
  }
  static PathPoint* Point(Vector3 at, float size = 0.3f) {
    auto* point = GameObject::Create("Path Point")->AddComponent<PathPoint>();
    point->GetTransform()->SetPosition(at);
    point->SetNewSizeGizmos(size);
    return point;
  }
};

TEST_F(MovingPathTest, RouteIsBuiltOnceFromTheMarkersAndKeptWhenTheyMove) {
  MovingPath* path = Path({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
  // Held as a reference so that the address can be compared later: the same object must come back,
  // not merely an equal one.
  const engine::TweenPath& route = path->Path();
  ASSERT_EQ(route.Waypoints().size(), 3u);
  EXPECT_EQ(route.Waypoints()[2], Vector3(1, 2, 0));
  EXPECT_EQ(route.Type(), engine::PathType::Linear);
  EXPECT_EQ(route.Resolution(), 1);

  // One marker moves and a fourth joins; a rebuilt route would show either change.
  path->path[2]->GetTransform()->SetPosition(Vector3(9, 9, 9));
  path->path.emplace_back(Point({5, 5, 5}));
  EXPECT_EQ(&path->Path(), &route);
  EXPECT_EQ(path->Path().Waypoints().size(), 3u);
  EXPECT_EQ(path->Path().Waypoints()[2], Vector3(1, 2, 0));
}

TEST_F(MovingPathTest, RouteSkipsDestroyedMarkersWithAWarning) {
  MovingPath* path = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  engine::DestroyImmediate(path->path[1]->GetGameObject());
  // The gap closes: the neighbours of the dead marker are joined directly, and no placeholder
  // point is left for it.
  EXPECT_EQ(path->Path().Waypoints(), (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}}));
  EXPECT_TRUE(LogSink().Contains(engine::LogType::Warning, "point 1 is missing"));
  EXPECT_TRUE(Path({})->Path().IsEmpty());
}

TEST_F(MovingPathTest, StartPositionIsTheFirstMarkerReadAfreshOrZero) {
  EXPECT_EQ(Path({})->StartPosition(), Vector3::Zero());
  MovingPath* path = Path({{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(path->StartPosition(), Vector3(1, 2, 3));
  (void)path->Path();
  // The route has been built by now, so a start position taken from it would still be (1, 2, 3).
  path->path[0]->GetTransform()->SetPosition(Vector3(7, 8, 9));
  EXPECT_EQ(path->StartPosition(), Vector3(7, 8, 9));
  engine::DestroyImmediate(path->path[0]->GetGameObject());
  EXPECT_EQ(path->StartPosition(), Vector3(4, 5, 6)) << "a destroyed first marker gives way to the next";
}

TEST_F(MovingPathTest, AddedPointGoesOneStepPastTheLastLiveMarker) {
  MovingPath* empty = Path({});
  PathPoint* first = Point({4, 4, 4}, 0.9f);
  empty->AddKeyPointToPath(first);
  // With no marker to follow, the point is moved from (4, 4, 4) to the origin, and there is no
  // size to take over.
  EXPECT_EQ(first->Position(), Vector3::Zero());
  EXPECT_EQ(first->SizeGizmos(), 0.9f) << "keeps its own size";

  MovingPath* path = Path({{0, 0, 0}});
  path->path.emplace_back(Point({2, 0, 5}, 0.7f));
  path->path.emplace_back(Point({8, 8, 8}));
  // The last entry is now dead, so the marker at (2, 0, 5) counts as the last one and passes on
  // its size of 0.7.
  engine::DestroyImmediate(path->path[2]->GetGameObject());
  PathPoint* added = Point({});
  path->AddKeyPointToPath(added);
  // The step is one unit along X, whatever the direction of the last stretch: from (2, 0, 5) to
  // (3, 0, 5).
  EXPECT_EQ(added->Position(), Vector3(3, 0, 5));
  EXPECT_EQ(added->SizeGizmos(), 0.7f);
  ASSERT_EQ(path->path.size(), 3u) << "the destroyed entry went";
  EXPECT_EQ(path->path[2].Get(), added);
}

TEST_F(MovingPathTest, ClearNullableKeepsTheLiveMarkersInOrder) {
  MovingPath* path = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  PathPoint* second = path->path[1].Get();
  PathPoint* fourth = path->path[3].Get();
  engine::DestroyImmediate(path->path[0]->GetGameObject());
  engine::DestroyImmediate(path->path[2]->GetGameObject());
  // An entry that was null from the start has to go just like those whose marker was destroyed.
  path->path.emplace_back(nullptr);
  path->ClearNullable();
  ASSERT_EQ(path->path.size(), 2u);
  EXPECT_EQ(path->path[0].Get(), second);
  EXPECT_EQ(path->path[1].Get(), fourth);
}

TEST_F(MovingPathTest, AddNextPointAppendsANewMarkerUnderThePath) {
  MovingPath* path = Path({{2, 0, 5}});
  auto* unit = GameObject::Create("Movable")->AddComponent<tapfit::MovableObject>();
  unit->path = path;
  unit->AddNextPoint();
  ASSERT_EQ(path->path.size(), 2u);
  PathPoint* added = path->path[1].Get();
  EXPECT_EQ(added->Name(), "Path Point");
  // The markers made by this fixture have no parent, so the parent seen here was set by
  // AddNextPoint.
  EXPECT_EQ(added->GetTransform()->Parent(), path->GetTransform());
  EXPECT_EQ(added->Position(), Vector3(3, 0, 5));
}

TEST_F(MovingPathTest, OverlaysDrawInTheirColoursAndRestoreTheColourFound) {
  // No overlay draws in this colour, so finding it again afterwards shows that it was put back.
  const engine::Color found(0.2f, 0.4f, 0.6f, 1);
  Gizmos::SetColor(found);
  MovingPath* path = Path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  engine::DestroyImmediate(path->path[1]->GetGameObject());
  path->OnDrawGizmos();
  EXPECT_EQ(Gizmos::GetColor(), found);
  // The dead marker is cleared and drawing resumes: lines 0-2 and 2-3.
  ASSERT_EQ(Gizmos::Primitives().size(), 2u);
  // Drawing changes the list itself: four entries become three, which gives the two lines.
  EXPECT_EQ(path->path.size(), 3u);
  const GizmoPrimitive& line = Gizmos::Primitives()[0];
  EXPECT_EQ(line.kind, GizmoPrimitive::Kind::Line);
  EXPECT_EQ(line.a, Vector3(0, 0, 0));
  EXPECT_EQ(line.b, Vector3(2, 0, 0));
  EXPECT_EQ(line.color, engine::Color(1, 0, 0, 0.7f));

  path->path[0]->OnDrawGizmos();
  auto* target = GameObject::Create("Target")->AddComponent<tapfit::TargetPoint>();
  target->errorRadius = 2.5f;
  target->OnDrawGizmosSelected();
  EXPECT_EQ(Gizmos::GetColor(), found);
  // Primitives pile up across calls, so the marker and the target zone follow the two lines at
  // indexes 2 and 3.
  ASSERT_EQ(Gizmos::Primitives().size(), 4u);
  const GizmoPrimitive& point = Gizmos::Primitives()[2];
  EXPECT_EQ(point.kind, GizmoPrimitive::Kind::Sphere);
  EXPECT_EQ(point.radius, 0.3f);
  EXPECT_EQ(point.color, engine::Color(1, 0, 0, 0.3f));
  const GizmoPrimitive& zone = Gizmos::Primitives()[3];
  EXPECT_EQ(zone.radius, 2.5f);
  EXPECT_EQ(zone.color, engine::Color(0, 0, 1, 0.3f));
}

}  // namespace
