#pragma once
// The switchboard between the screens and the level: on its first frame it shows the start screen and
// starts the level at the saved place, so the first key object already travels behind the start screen;
// afterwards it turns the screens' requests (start playing, a tap, a restart) into calls on the level.

#include "core/lifecycle/IUpdatable.h"
#include "core/managers/SimpleManager.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class Level;
class LevelsManager;

class GameController final : public SimpleManager, public IUpdatable {
 public:
  GameController() = default;

  // The start screen's touch: the game screen comes up (the start screen hides itself).
  void StartGame();
  // The game screen's tap: puts the current movable object.
  void TryToPutIt();
  // A new attempt of the current level from its first movable object.
  void Restart();

  // The update dispatcher's call; the controller has nothing to do each frame.
  void CustomUpdate(float deltaTime) override;

 protected:
  // The first frame: start screen, then the level.
  void Start() override;

 private:
  // The level in play, or none (logged with `request`).
  Level* CurrentLevel(const char* request);

  REFLECT_DERIVED(GameController, SimpleManager)
};

}  // namespace tapfit
