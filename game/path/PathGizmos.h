#pragma once
// The gizmos of the level's paths while the debug overlay is on: every moving path's line, every path
// point's sphere and every target's error sphere. A desktop has no editor selection, so a target draws
// as selected whenever the overlay shows. The host installs it for the life of its engine.

namespace tapfit {

class PathGizmos {
 public:
  PathGizmos() = delete;

  // Draws the gizmos of every active path, point and target into the engine's gizmo list.
  static void DrawAll();
  // Draws them in each GUI pass of the debug overlay (CustomGUI::OnDebugGUI); Uninstall stops that.
  static void Install();
  static void Uninstall();
};

}  // namespace tapfit
