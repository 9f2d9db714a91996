// The shipped level's path gizmos as the debug overlay draws them: the path's line, its points' spheres
// and the target's sphere (selected on a desktop), each in its colour, with the drawing colour put back,
// drawn by the overlay pass as world-space lines.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/debug/CustomGUI.h"
#include "engine/render/Gizmos.h"
#include "engine/render/passes/OverlayRenderer.h"
#include "game/path/PathGizmos.h"
#include "support/EngineTest.h"
#include "support/RecordingJavaRuntime.h"
#include "support/ShippedGame.h"

namespace path_gizmos_test {
namespace {

using engine::Color;
using engine::GizmoPrimitive;

class PathGizmosTest : public testsupport::EngineTest {
 protected:
  ~PathGizmosTest() override { tapfit::PathGizmos::Uninstall(); }

  static int Count(GizmoPrimitive::Kind kind, Color color) {
    const auto& all = engine::Gizmos::Primitives();
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [&](const GizmoPrimitive& p) { return p.kind == kind && p.color == color; }));
  }

  testsupport::RecordingJavaRuntime::Scope java;
  testsupport::ShippedGame game{Engine()};
};

TEST_F(PathGizmosTest, TheOverlayDrawsPathPointsAndTargetInTheirColoursAndPutsTheColourBack) {
  engine::InstallPassRenderers(Engine());
  ASSERT_TRUE(game.Start());
  game.Step(2);
  tapfit::PathGizmos::Install();
  tapfit::PathGizmos::Install();  // a second install draws nothing twice
  engine::Gizmos::SetColor(Color::Green());
  tapfit::CustomGUI::OnDebugGUI.Raise();

  EXPECT_EQ(engine::Gizmos::GetColor(), Color::Green()) << "every drawer restores the colour it found";
  const int lines = Count(GizmoPrimitive::Kind::Line, Color(1, 0, 0, 0.7f));
  const int points = Count(GizmoPrimitive::Kind::Sphere, Color(1, 0, 0, 0.3f));
  EXPECT_GT(points, 1);
  EXPECT_GE(lines, 1);
  EXPECT_LT(lines, points) << "a line between each two points of a path";
  EXPECT_GE(Count(GizmoPrimitive::Kind::Sphere, Color(0, 0, 1, 0.3f)), 1) << "the target, as selected";

  const std::size_t drawn = engine::Gizmos::Primitives().size();
  game.Step();  // the overlay pass draws and takes them
  const engine::SpriteBatch& batch = Engine().Module<engine::OverlayRenderer>().Gizmos();
  EXPECT_EQ(batch.space, engine::SpriteSpace::World);
  EXPECT_GE(batch.vertices.size(), drawn * 6);
  EXPECT_TRUE(engine::Gizmos::Primitives().empty());

  tapfit::PathGizmos::Uninstall();
  tapfit::CustomGUI::OnDebugGUI.Raise();
  EXPECT_TRUE(engine::Gizmos::Primitives().empty());
}

}  // namespace
}  // namespace path_gizmos_test
