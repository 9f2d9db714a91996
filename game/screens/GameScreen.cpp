/*
 * Links a running level to its display and its input. Update polls the levels manager for number
 * and progress and touches the widgets only when a value differs from the cached one, while
 * completion and failure arrive as events that swap the screen. Touches and the restart button go
 * to the game controller, which is looked up at each use.
 */
#include "game/screens/GameScreen.h"

#include <string>

#include "core/touch/TouchManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/debug/CustomDebug.h"
#include "game/controller/GameController.h"
#include "game/controller/GameLinks.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"

namespace tapfit {

void GameScreen::OnInitialize() {
  GuiBaseScreen::OnInitialize();
  if (engine::Button* button = restartButton.Get()) {
    button->OnClick().Add({this, &GameScreen::Restart});
  } else {
    CustomDebug::LogError("GameScreen: restartButton is not set", this);
  }
  // Kept as a reference that can be empty; without a levels manager the screen still opens, but
  // Update has nothing to follow.
  levels_ = GameLinks::Levels("GameScreen");
  if (LevelsManager* levels = levels_.Get()) {
    levels->LevelCompleted.Add({this, &GameScreen::LevelsManager_LevelCompleted});
    levels->LevelFailed.Add({this, &GameScreen::LevelsManager_LevelFailed});
  }
  // _currentLevel is still 0 here, so the text starts as "LEVEL 0" until Update reads the real
  // number.
  UpdateLevelText();
  if (ProgressBar* bar = progressBar.Get()) bar->SetProgress(_currentProgress);
}

void GameScreen::WasStartShowing() {
  GuiBaseScreen::WasStartShowing();
  // Touches count only from the moment the screen starts showing, not from OnInitialize.
  TouchManager::OnTouchBegan.Add({this, &GameScreen::TouchManager_OnTouchBegan});
}

void GameScreen::Update() {
  const LevelsManager* levels = levels_.Get();
  if (!levels) return;
  // The index counts from 0 and the player's number from 1, so index 4 shows as "LEVEL 5".
  const int level = levels->CurrentLevelIndex() + 1;
  if (level != _currentLevel) {
    _currentLevel = level;
    UpdateLevelText();
  }
  const Level* current = levels->CurrentLevel();
  // Between levels the bar keeps its last value.
  if (!current) return;
  const float progress = current->Progress();
  if (progress != _currentProgress) {
    // Stored before the tween is made, since AnimateProgress takes its end value from this field.
    // It also keeps the next frame from starting another tween for the same progress.
    _currentProgress = progress;
    AnimateProgress();
  }
}

// Ends the subscriptions made in both OnInitialize and WasStartShowing, so a disabled screen
// neither puts objects nor swaps screens.
void GameScreen::OnDisable() {
  GuiBaseScreen::OnDisable();
  TouchManager::OnTouchBegan.Remove({this, &GameScreen::TouchManager_OnTouchBegan});
  if (LevelsManager* levels = levels_.Get()) {
    levels->LevelCompleted.Remove({this, &GameScreen::LevelsManager_LevelCompleted});
    levels->LevelFailed.Remove({this, &GameScreen::LevelsManager_LevelFailed});
  }
}

void GameScreen::UpdateLevelText() {
  if (engine::Text* text = levelText.Get()) text->SetText("LEVEL " + std::to_string(_currentLevel));
}

void GameScreen::AnimateProgress() {
  const engine::Ref<ProgressBar> bar = progressBar;
  if (!bar) return;
  // No target, as the bar's own tweens: the reference reads empty once the screen is gone.
  engine::Tweens::To([bar] { return bar ? bar->Progress() : 0.0f; },
                     [bar](float value) {
                       if (ProgressBar* target = bar.Get()) target->SetProgress(value);
                     },
                     _currentProgress, kProgressSeconds);
}

void GameScreen::Restart() {
  if (GameController* controller = GameLinks::Controller("GameScreen")) controller->Restart();
}

void GameScreen::TouchManager_OnTouchBegan(int /*fingerId*/, const TouchInfo& /*info*/) {
  if (GameController* controller = GameLinks::Controller("GameScreen")) controller->TryToPutIt();
}

void GameScreen::LevelsManager_LevelCompleted() {
  SwapTo(GuiScreenType::Win);
}

void GameScreen::LevelsManager_LevelFailed() {
  SwapTo(GuiScreenType::Loose);
}

void GameScreen::SwapTo(GuiScreenType next) {
  // Passing false hides with animation, so the next screen is requested without waiting for this
  // one to finish.
  Hide(false);
  GameLinks::ShowScreen(next, "GameScreen");
}

}  // namespace tapfit
