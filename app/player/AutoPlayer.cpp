/*
 * Chooses a tap point from the state of the game and feeds it to the input as one finger's touch.
 * BeforeFrame first completes a tap in progress, otherwise asks Decide, which goes by the type of
 * the top screen; on the game screen WantsToPut judges the moment and FreePoint the place.
 * lifting_ carries a tap from one call to the next, while watched_, lastPosition_ and randomWait_
 * are WantsToPut's memory of the current key object. BeforeFrame is meant to run once per frame,
 * since the lift, the random wait and the speed estimate all count calls as frames.
 */
#include "app/player/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/content/GuiScreenType.h"
#include "core/managers/GameManager.h"
#include "core/managers/GuiManager.h"
#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/MovableObject.h"
#include "game/path/TargetPoint.h"
#include "gui/GuiBaseScreen.h"
#include "gui/ScreenController.h"

namespace tapfit {
namespace {

// One finger index is enough, because a new touch begins only after the previous one has lifted.
constexpr int kFinger = 0;

// ModeName indexes this table by the enum's value, so the rows must stay in the order of
// AutoPlayMode.
constexpr std::array<std::pair<AutoPlayMode, std::string_view>, 3> kModeNames = {{
    {AutoPlayMode::Perfect, "perfect"},
    {AutoPlayMode::Miss, "miss"},
    {AutoPlayMode::Random, "random"},
}};

engine::Vector2 ScreenCentre() {
  return {static_cast<float>(engine::Screen::Width()) * 0.5f,
          static_cast<float>(engine::Screen::Height()) * 0.5f};
}

// The screen on top: the one that started showing last. Screens leave the list once they have hidden.
GuiBaseScreen* TopScreen() {
  GuiManager* gui = GuiManager::InstanceIfExist();
  ScreenController* screens = gui ? gui->Screens() : nullptr;
  if (!screens) return nullptr;
  const auto& actual = screens->ActualScreens();
  // The newest screen is at the back. An empty reference is skipped, and the screen before it then
  // counts as the top one.
  for (auto it = actual.rbegin(); it != actual.rend(); ++it) {
    if (*it) return it->Get();
  }
  return nullptr;
}

std::vector<engine::Button*> Buttons(GuiBaseScreen& screen) {
  std::vector<engine::Button*> buttons;
  screen.GetGameObject()->GetComponentsInChildren<engine::Button>(buttons);
  // Buttons that cannot be pressed are dropped, so FreePoint may tap over them and ButtonPoint
  // does not choose them.
  std::erase_if(buttons, [](const engine::Button* button) {
    return !button->IsActiveAndEnabled() || !button->Interactable();
  });
  return buttons;
}

engine::Rect ScreenRectOf(const engine::Button& button) {
  const auto* rect = button.GetGameObject()->GetComponent<engine::RectTransform>();
  return rect ? rect->ScreenRect() : engine::Rect();
}

}  // namespace

AutoPlayer::AutoPlayer(AutoPlayMode mode, unsigned seed) : mode_(mode), random_(static_cast<int>(seed)) {}

std::optional<AutoPlayMode> AutoPlayer::ParseMode(std::string_view name) {
  for (const auto& [mode, modeName] : kModeNames) {
    if (modeName == name) return mode;
  }
  return std::nullopt;
}

std::string_view AutoPlayer::ModeName(AutoPlayMode mode) {
  return kModeNames[static_cast<std::size_t>(mode)].second;
}

void AutoPlayer::BeforeFrame(engine::InputState& input) {
  // The lift comes before the touch lock check, so a lock that came on after the touch down cannot
  // leave the finger pressed. Returning here means taps begin at most every second frame.
  if (lifting_) {
    input.TouchUp(kFinger, *lifting_);
    lifting_.reset();
    return;
  }
  const GameManager* game = GameManager::InstanceIfExist();
  if (!game || game->IsTouchLocked()) return;
  if (const std::optional<engine::Vector2> point = Decide()) {
    input.TouchDown(kFinger, *point);
    lifting_ = point;
    ++taps_;
  }
}

std::optional<engine::Vector2> AutoPlayer::Decide() {
  GuiBaseScreen* screen = TopScreen();
  if (!screen) return std::nullopt;
  switch (screen->ScreenType()) {
    case GuiScreenType::Start:
      return ScreenCentre();
    case GuiScreenType::Game:
      return DecideOnGameScreen(*screen);
    case GuiScreenType::Loose:
    case GuiScreenType::Win:
      return ButtonPoint(*screen);
    default:
      return std::nullopt;
  }
}

std::optional<engine::Vector2> AutoPlayer::DecideOnGameScreen(GuiBaseScreen& screen) {
  GameManager* game = GameManager::InstanceIfExist();
  LevelsManager* levels = game ? game->Level() : nullptr;
  Level* level = levels ? levels->CurrentLevel() : nullptr;
  MovableObject* movable = level ? level->CurrentObject() : nullptr;
  // If a link of the chain is missing, for instance between levels, there is no tap in this frame.
  if (!movable || !WantsToPut(*movable)) return std::nullopt;
  return FreePoint(screen);
}

bool AutoPlayer::WantsToPut(const MovableObject& movable) {
  KeyObject* key = movable.movingObject.Get();
  const TargetPoint* target = movable.targetPoint.Get();
  if (!key || !target) return false;
  // A new key object starts without a last position and with a fresh wait, so its speed is not
  // computed from where the previous object was.
  if (key != watched_.Get()) {
    watched_ = key;
    lastPosition_.reset();
    randomWait_ = random_.Range(kRandomWaitMinFrames, kRandomWaitMaxFrames);
  }
  // Gliding, thrown or placed: a tap now would do nothing, and a finger would wait for the next object.
  if (key->IsBusy() || key->IsActivated()) {
    // Forgetting the position makes the perfect mode collect two new ones before it can tap, so
    // its speed estimate does not span the glide.
    lastPosition_.reset();
    return false;
  }
  const engine::Vector3 now = key->Position();
  // Stores the position for the next call and takes out the previous one, which is empty on the
  // first frame of movement.
  const std::optional<engine::Vector3> last = std::exchange(lastPosition_, now);
  const bool inside = target->CheckHitOnSuccess(now);
  switch (mode_) {
    case AutoPlayMode::Miss:
      return !inside;
    case AutoPlayMode::Random:
      // A wait of 6 returns false on five moving frames and taps on the sixth. The new draw then
      // times another tap, should the same object still be moving.
      if (--randomWait_ > 0) return false;
      randomWait_ = random_.Range(kRandomWaitMinFrames, kRandomWaitMaxFrames);
      return true;
    case AutoPlayMode::Perfect:
      break;
  }
  // The middle of the window is where the distance stops shrinking: tap when the next frame, at this
  // frame's speed, would be no nearer, or would leave the window.
  if (!inside || !last) return false;
  // Predicts one frame ahead at constant speed. Take plain offsets from the target inside the
  // window: 0.7 then 0.2 predicts -0.3, whose distance 0.3 is no nearer than 0.2, so it taps. A
  // frame earlier, 1.2 then 0.7 predicted 0.2, which is nearer, so it waited.
  const engine::Vector3 next = now + (now - *last);
  return !target->CheckHitOnSuccess(next) || target->HitDistance(next) >= target->HitDistance(now);
}

std::optional<engine::Vector2> AutoPlayer::FreePoint(GuiBaseScreen& screen) {
  const std::vector<engine::Button*> buttons = Buttons(screen);
  const engine::Vector2 centre = ScreenCentre();
  // Down the middle of the screen, from the centre outwards.
  for (const float offset : {0.0f, -0.25f, 0.25f, -0.4f, 0.4f}) {
    const engine::Vector2 point(centre.x, centre.y * (1.0f + offset));
    const bool onButton = std::any_of(buttons.begin(), buttons.end(), [&](const engine::Button* button) {
      return ScreenRectOf(*button).Contains(point);
    });
    if (!onButton) return point;
  }
  return std::nullopt;
}

std::optional<engine::Vector2> AutoPlayer::ButtonPoint(GuiBaseScreen& screen) {
  for (const engine::Button* button : Buttons(screen)) {
    const engine::Rect rect = ScreenRectOf(*button);
    // A rectangle without area offers nothing to hit, so the next button is tried; the first
    // usable one wins.
    if (rect.width > 0 && rect.height > 0) return rect.Center();
  }
  return std::nullopt;
}

}  // namespace tapfit
