#pragma once
// The route a key object travels back and forth: PathPoint markers in array order, joined by straight
// segments. The tween path is built on first request and kept, so moving markers afterwards does not
// change the route of a running game.

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TweenPath.h"
#include "game/path/PathPoint.h"

namespace tapfit {

class MovingPath : public engine::Behaviour {
 public:
  // Editor data: the markers in order of travel. Entries may name markers destroyed in the editor.
  std::vector<engine::Ref<PathPoint>> path;

  // The route over the live markers' world positions, built once (later calls return the same route).
  const engine::TweenPath& Path();
  // The first live marker's world position, read afresh each time; zero when there is none.
  engine::Vector3 StartPosition() const;

  // Editor tools. Appends `point` one unit along +X from the last live marker (with its gizmo size),
  // or at the origin when there is none, dropping destroyed entries on the way.
  void AddKeyPointToPath(PathPoint* point);
  // Drops the entries whose markers were destroyed; the others keep their order.
  void ClearNullable();

  // Editor overlay: translucent red lines from each marker to the next.
  void OnDrawGizmos();

 private:
  std::optional<engine::TweenPath> tweenPath;

  REFLECT_DERIVED(MovingPath, engine::Behaviour, FIELD(path))
};

}  // namespace tapfit
