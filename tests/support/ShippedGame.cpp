/*
 * Runs the shipped game from its main scene and plays it through touches, as a player would.
 * Construction sets paths and screen size, then Start() instantiates the scene, and the step and
 * wait helpers advance frames until a condition holds. The getters walk from the manager
 * singletons down to the level, its object and the screens, giving null where a link is absent, so
 * conditions may be polled at any stage.
 */
#include "support/ShippedGame.h"

#include <string>

#include "core/app/ApplicationManager.h"
#include "core/assets/GUIDMapper.h"
#include "core/managers/GameManager.h"
#include "core/managers/GuiManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectOps.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/Level.h"
#include "game/levels/LevelsManager.h"
#include "game/movable/KeyObject.h"
#include "game/movable/MovableObject.h"
#include "game/path/TargetPoint.h"
#include "gui/GuiBaseScreen.h"
#include "gui/ScreenController.h"
#include "support/ShippedAssets.h"

namespace testsupport {

ShippedGame::ShippedGame(engine::Engine& engine) : engine_(engine) {
  const std::string assets = ShippedAssetsPath();
  engine_.GetApplication().SetDataPath(assets);
  engine_.GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
  engine_.GetApplication().SetScreenSize(kScreenWidth, kScreenHeight);
  tapfit::GUIDMapper::RuntimeInitialize();
}

// The middle of the screen: 1000 x 2000 gives (500, 1000).
engine::Vector2 ShippedGame::OpenSpace() const {
  const engine::ApplicationState& application = engine_.GetApplication();
  return {application.ScreenWidth() * 0.5f, application.ScreenHeight() * 0.5f};
}

bool ShippedGame::Start() {
  const engine::Ref<engine::GameObject> scene = engine::Resources::Load<engine::GameObject>("Scenes/Main");
  if (!scene) return false;
  engine::Instantiate(scene.Get());
  const tapfit::ApplicationManager* application = Application();
  // No frame has been stepped yet, so startup has to reach Started during Instantiate() for this
  // to be true.
  return application && application->GetStartupState() == tapfit::ApplicationManager::StartupState::Started;
}

void ShippedGame::Step(int frames) {
  for (int i = 0; i < frames; ++i)
    engine_.Step(kFrame);
}

// The condition is tested before each frame, so one that already holds costs no frame, and a
// maxFrames of 0 only tests it.
bool ShippedGame::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i)
    Step();
  // Asked once more, which covers the last frame's outcome. The condition may thus run twice in
  // the same frame and should have no side effects.
  return done();
}

void ShippedGame::TouchDown(engine::Vector2 at, int finger) {
  engine_.GetInput().TouchDown(finger, at);
  Step();
}

void ShippedGame::TouchUp(engine::Vector2 at, int finger) {
  engine_.GetInput().TouchUp(finger, at);
  Step();
}

// Takes two frames, so the finger is down for one full frame before it lifts.
void ShippedGame::Tap(engine::Vector2 at, int finger) {
  TouchDown(at, finger);
  TouchUp(at, finger);
}

void ShippedGame::Press(const engine::Button& button) {
  Tap(CenterOf(button));
}

engine::Vector2 ShippedGame::CenterOf(const engine::Component& uiElement) {
  const auto* rect = uiElement.GetGameObject()->GetComponent<engine::RectTransform>();
  // An element without a RectTransform gives (0, 0), so Press() would tap the screen's corner.
  return rect ? rect->ScreenRect().Center() : engine::Vector2();
}

tapfit::ApplicationManager* ShippedGame::Application() const {
  return tapfit::ApplicationManager::InstanceIfExist();
}

tapfit::GameManager* ShippedGame::Game() const {
  return tapfit::GameManager::InstanceIfExist();
}

tapfit::LevelsManager* ShippedGame::Levels() const {
  tapfit::GameManager* game = Game();
  return game ? game->Level() : nullptr;
}

tapfit::Level* ShippedGame::CurrentLevel() const {
  tapfit::LevelsManager* levels = Levels();
  return levels ? levels->CurrentLevel() : nullptr;
}

tapfit::MovableObject* ShippedGame::CurrentObject() const {
  tapfit::Level* level = CurrentLevel();
  return level ? level->CurrentObject() : nullptr;
}

tapfit::ScreenController* ShippedGame::Screens() const {
  tapfit::GuiManager* gui = tapfit::GuiManager::InstanceIfExist();
  return gui ? gui->Screens() : nullptr;
}

// The pointers are not owned and describe this moment only; fetch them again after stepping
// frames.
std::vector<tapfit::GuiBaseScreen*> ShippedGame::ScreensOnScreen() const {
  std::vector<tapfit::GuiBaseScreen*> screens;
  if (tapfit::ScreenController* controller = Screens()) {
    for (const engine::Ref<tapfit::GuiBaseScreen>& screen : controller->ActualScreens())
      screens.push_back(screen.Get());
  }
  return screens;
}

tapfit::GuiBaseScreen* ShippedGame::ScreenOf(tapfit::GuiScreenType type) const {
  tapfit::GuiBaseScreen* found = nullptr;
  for (tapfit::GuiBaseScreen* screen : ScreensOnScreen()) {
    // The loop goes on after a match, so with two screens of one type the later one in the list is
    // returned.
    if (screen->ScreenType() == type) found = screen;
  }
  return found;
}

tapfit::GuiBaseScreen* ShippedGame::WaitForScreen(tapfit::GuiScreenType type, int maxFrames) {
  const bool settled = StepUntil(
      [this, type] {
        const std::vector<tapfit::GuiBaseScreen*> screens = ScreensOnScreen();
        // One screen alone means no other is still listed beside it, and the touch lock must be
        // off, so the caller can tap right after this returns.
        return screens.size() == 1 && screens.front()->ScreenType() == type && Game() &&
               !Game()->IsTouchLocked();
      },
      maxFrames);
  return settled ? ScreenOf(type) : nullptr;
}

bool ShippedGame::Ready() const {
  const tapfit::MovableObject* unit = CurrentObject();
  // A busy moving object counts as not ready, and so does a level without a current object.
  return unit && unit->movingObject && !unit->movingObject->IsBusy();
}

bool ShippedGame::OnTarget() const {
  const tapfit::MovableObject* unit = CurrentObject();
  // Asks the target point itself about the object's present position, so the helper has no hit
  // tolerance of its own.
  return unit && unit->targetPoint && unit->movingObject &&
         unit->targetPoint->CheckHitOnSuccess(unit->movingObject->Position());
}

bool ShippedGame::TapOnTarget(int maxFrames) {
  return TapWhen([this] { return Ready() && OnTarget(); }, maxFrames);
}

bool ShippedGame::TapOffTarget(int maxFrames) {
  // Ready() is tested separately because OnTarget() is also false when there is no object at all.
  return TapWhen([this] { return Ready() && !OnTarget(); }, maxFrames);
}

bool ShippedGame::TapWhen(const std::function<bool()>& moment, int maxFrames) {
  // When the moment never comes within maxFrames, nothing is tapped.
  if (!StepUntil(moment, maxFrames)) return false;
  // The touch is delivered in the next frame's input phase, before anything moves the key object.
  Tap(OpenSpace());
  // True means the tap was made, not that the game counted it as a hit or a miss; the caller
  // checks the outcome.
  return true;
}

}  // namespace testsupport
