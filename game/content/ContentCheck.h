#pragma once
// Checks a project data folder the way the game will use it, so an author hears about broken content
// before a player does. `tapfit --check-assets [DIR]` runs it; the tests run it over the shipped assets.
//
// What it checks:
//   - every settings asset and template under Resources/ loads without a problem;
//   - every entry of the "guids" table names a file that exists;
//   - every entry of every content sub-storage resolves (its GUID is in the table) and loads, templates as
//     scene objects and palettes as palettes; the levels manager's sequence names only kinds that have a
//     level template;
//   - every level template has its Level and CameraAnchor on the root and at least one movable object, and
//     every movable object a key object with a rigid body, a target, a path of at least two points and a
//     pass time above zero (and at most kLongestPass);
//   - every target can be met: sampled at the fixed frame step as the key object moves (its ease, its
//     back-and-forth loop), some frame puts the key object strictly inside errorRadius, ignored axes left
//     out;
//   - every event of a finish animation's clips has a receiver on the animator's object, and a level with
//     finish animations has one whose clip calls FinishAnimationCompleted (or it would never complete).
//
// Each problem is one line, "<file>: <field>: <problem>", and a fault is reported once: a file that does
// not load cleanly is reported by the reader and not checked further, so a later check does not say the
// same thing again.

#include <filesystem>
#include <string>
#include <vector>

namespace tapfit {

class MovableObject;

// How well a movable object's target can be met, sampled over one back-and-forth cycle at the fixed step.
struct HitWindow {
  int longestRun = 0;            // the most consecutive frames in which a tap hits; 0: never
  float closestDistance = 0.0f;  // the nearest the key object comes, as the hit test measures it
};

struct LevelSummary {
  std::string name;  // the LevelType, "Level3"
  std::string file;
  int movableObjects = 0;
  int tightestWindow = 0;  // the smallest longestRun of its movable objects
  int finishAnimations = 0;
};

struct ContentCheckReport {
  std::vector<std::string> problems;  // one line each
  std::vector<LevelSummary> levels;   // the levels that were checked, in LevelType order
  int filesLoaded = 0;

  bool Clean() const { return problems.empty(); }
};

class ContentCheck {
 public:
  ContentCheck() = delete;

  // The step the game runs at; the hit windows are counted in these frames.
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // Passes longer than this are reported rather than sampled (a cycle is sampled frame by frame).
  static constexpr float kLongestPass = 300.0f;

  // Points the running engine at `assetsFolder` (its data and streaming-assets folders) and checks what
  // is there. Run it on an engine that has loaded nothing yet: assets already loaded are not read again.
  static ContentCheckReport Run(const std::filesystem::path& assetsFolder);

  // The window of `movable` as it sits in its template (or scene): its path, ease and pass time, and
  // its target. An empty window when a part is missing or the pass time is not in (0, kLongestPass].
  static HitWindow HitWindowOf(MovableObject& movable);
};

}  // namespace tapfit
