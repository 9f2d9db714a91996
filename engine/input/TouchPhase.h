#pragma once
// Where a touch is in its life during the current frame.

namespace engine {

enum class TouchPhase {
  Began,       // touched down this frame
  Moved,       // position differs from the previous frame's
  Stationary,  // still down, same position as the previous frame
  Ended,       // lifted this frame; gone next frame
  Canceled,    // taken away by the system this frame; gone next frame
};

}  // namespace engine
