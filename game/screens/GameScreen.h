#pragma once
// The screen over a level in play: every touch that begins puts the current object, the level number and
// a progress bar follow the level each frame, a restart button starts a new attempt at once, and the
// level's end swaps this screen for the lose or the win screen.

#include "core/touch/TouchInfo.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/ProgressBar.h"
#include "gui/GuiBaseScreen.h"

namespace tapfit {

class LevelsManager;

class GameScreen : public GuiBaseScreen {
 public:
  // How long the bar takes to catch up with a change of progress.
  static constexpr float kProgressSeconds = 0.3f;

  // Editor data.
  engine::Ref<engine::Button> restartButton;
  engine::Ref<ProgressBar> progressBar;
  engine::Ref<engine::Text> levelText;

 protected:
  void OnInitialize() override;
  void WasStartShowing() override;
  void Update() override;
  void OnDisable() override;

 private:
  void UpdateLevelText();
  // A tween from the bar's progress to _currentProgress; one already running goes on.
  void AnimateProgress();
  void Restart();
  void TouchManager_OnTouchBegan(int fingerId, const TouchInfo& info);
  void LevelsManager_LevelCompleted();
  void LevelsManager_LevelFailed();
  // Hides this screen and shows `next`.
  void SwapTo(GuiScreenType next);

  engine::Ref<LevelsManager> levels_;  // subscribed to in OnInitialize
  int _currentLevel = 0;
  float _currentProgress = 0.0f;

  REFLECT_DERIVED(GameScreen, GuiBaseScreen, FIELD(restartButton), FIELD(progressBar), FIELD(levelText))
};

}  // namespace tapfit
