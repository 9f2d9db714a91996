/*
 * Draws the path, marker and target overlays of all objects found in the scene whenever the debug
 * GUI event is raised. Install subscribes the drawing and Uninstall removes it.
 */
#include "game/path/PathGizmos.h"

#include <vector>

#include "core/debug/CustomGUI.h"
#include "engine/object/ObjectOps.h"
#include "game/path/MovingPath.h"
#include "game/path/PathPoint.h"
#include "game/path/TargetPoint.h"

namespace tapfit {

void PathGizmos::DrawAll() {
  std::vector<MovingPath*> paths;
  engine::FindObjectsOfType(paths);
  for (MovingPath* path : paths)
    path->OnDrawGizmos();
  std::vector<PathPoint*> points;
  engine::FindObjectsOfType(points);
  for (const PathPoint* point : points)
    point->OnDrawGizmos();
  std::vector<TargetPoint*> targets;
  engine::FindObjectsOfType(targets);
  for (const TargetPoint* target : targets)
    target->OnDrawGizmosSelected();
}

void PathGizmos::Install() {
  // Removing first keeps a repeated Install from drawing everything twice.
  Uninstall();  // once, however often the host starts
  CustomGUI::OnDebugGUI.Add(engine::Delegate<void()>(&PathGizmos::DrawAll));
}

void PathGizmos::Uninstall() {
  // The delegate is built again from the same function to match the subscribed one, so no handle
  // is stored.
  CustomGUI::OnDebugGUI.Remove(engine::Delegate<void()>(&PathGizmos::DrawAll));
}

}  // namespace tapfit
