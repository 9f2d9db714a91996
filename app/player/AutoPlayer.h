#pragma once
// --autoplay: plays the game by itself through the engine's input, as a finger would. Before each frame
// it looks at the game as the last frame left it and, while the touch lock is off, taps: down on one
// frame, up on the next, at a screen position in pixels.
//
//   start screen  the screen's centre
//   game screen   a point on no button, when the current key object is moving and the mode says so:
//                 perfect at the middle of the hit window, miss as soon as it is outside its target's
//                 radius, random after a seeded random number of frames
//   lose, win     the screen's button (restart, continue)
//
// It never taps while an object glides or is thrown. Its random draws come from a source of its own,
// so the game's random stream is the same whether the player or a replay gives the input.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/input/InputState.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/movable/KeyObject.h"

namespace tapfit {

class GuiBaseScreen;
class MovableObject;

enum class AutoPlayMode { Perfect, Miss, Random };

class AutoPlayer {
 public:
  // Frames the random mode waits, once an object is moving, before it taps: [min, max).
  static constexpr int kRandomWaitMinFrames = 6;
  static constexpr int kRandomWaitMaxFrames = 150;

  AutoPlayer(AutoPlayMode mode, unsigned seed);

  // "perfect", "miss", "random"; none for another name.
  static std::optional<AutoPlayMode> ParseMode(std::string_view name);
  static std::string_view ModeName(AutoPlayMode mode);

  AutoPlayMode Mode() const { return mode_; }
  // Puts this frame's touches, if any, into `input`.
  void BeforeFrame(engine::InputState& input);
  // Taps begun so far.
  std::int64_t Taps() const { return taps_; }

 private:
  // Where to tap now, or none.
  std::optional<engine::Vector2> Decide();
  std::optional<engine::Vector2> DecideOnGameScreen(GuiBaseScreen& screen);
  bool WantsToPut(const MovableObject& movable);
  // A point of the screen that lies on none of its buttons, or none when the buttons cover every one tried.
  static std::optional<engine::Vector2> FreePoint(GuiBaseScreen& screen);
  // The centre of the screen's active, interactable button, or none.
  static std::optional<engine::Vector2> ButtonPoint(GuiBaseScreen& screen);

  AutoPlayMode mode_;
  engine::RandomSource random_;
  std::optional<engine::Vector2> lifting_;  // the finger is down here; it lifts on the next frame
  std::int64_t taps_ = 0;

  // The key object in play, as the last frames saw it.
  engine::Ref<KeyObject> watched_;
  std::optional<engine::Vector3> lastPosition_;
  int randomWait_ = 0;
};

}  // namespace tapfit
