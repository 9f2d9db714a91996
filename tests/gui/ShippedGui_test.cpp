// The GUI as it ships: the GUI manager's template with both controllers, and the test popup's template
// shown over a full-screen touch area, closed by a tap on its own button once it has finished showing.

#include <string>

#include "core/assets/GUIDMapper.h"
#include "core/content/AlwaysExistingManagerType.h"
#include "core/content/ContentStorage.h"
#include "core/content/ObjectCreator.h"
#include "core/managers/GameManager.h"
#include "core/managers/GuiManager.h"
#include "core/scheduler/Scheduler.h"
#include "core/touch/TouchManager.h"
#include "core/touch/TouchesHandler.h"
#include "engine/app/ApplicationState.h"
#include "engine/log/LogEntry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gui/PopupController.h"
#include "gui/ScreenController.h"
#include "gui/TestPopup.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"

namespace {

using engine::GameObject;
using engine::LogType;
using tapfit::GuiManager;

// Each test gets a fresh engine set up for the shipped assets before its body runs, so the body
// can ask ContentStorage for templates at once.
class ShippedGuiTest : public testsupport::EngineTest {
 protected:
  ShippedGuiTest() {
    const std::string assets = testsupport::ShippedAssetsPath();
    Engine().GetApplication().SetDataPath(assets);
    Engine().GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
    // Runs with both asset paths already set; keep it after them and before the first template
    // lookup.
    tapfit::GUIDMapper::RuntimeInitialize();
    Engine().GetApplication().SetScreenSize(1080, 1920);
  }

  // Builds the manager from its shipped template. The result is null when creation fails or the
  // object has no GuiManager, so callers assert on it first. Initialize() is left to the test.
  GuiManager* MakeGuiManager() {
    const auto prefab =
        tapfit::ContentStorage::Instance().PrefabByType(tapfit::AlwaysExistingManagerType::GuiManager);
    GameObject* created = tapfit::ObjectCreator::CreateObject(prefab, nullptr, false, true);
    return created ? created->GetComponent<GuiManager>() : nullptr;
  }
};

TEST_F(ShippedGuiTest, TheGuiManagerHandsItsCameraToBothControllers) {
  GuiManager* gui = MakeGuiManager();
  ASSERT_NE(gui, nullptr);
  gui->Initialize();
  ASSERT_NE(gui->Popups(), nullptr);
  ASSERT_NE(gui->Screens(), nullptr);
  ASSERT_NE(gui->UiCamera(), nullptr);
  EXPECT_EQ(gui->Popups()->Camera(), gui->UiCamera());
  EXPECT_EQ(gui->Screens()->Camera(), gui->UiCamera());
  // The two counts are added, so one warning fails the check just as one error does.
  EXPECT_EQ(LogSink().Count(LogType::Error) + LogSink().Count(LogType::Warning), 0u);
}

TEST_F(ShippedGuiTest, AGuiManagerWithoutControllersSaysSo) {
  // A bare component instead of the template: its controllers and camera are not set, and
  // Initialize() has to report that in the log without stopping the test.
  GameObject::Create("Gui")->AddComponent<GuiManager>()->Initialize();
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "popupController is not set to a PopupController"));
  EXPECT_TRUE(LogSink().Contains(LogType::Error, "screenController is not set to a ScreenController"));
  EXPECT_TRUE(LogSink().Contains(LogType::Warning, "no UI camera"));
}

TEST_F(ShippedGuiTest, TheTestPopupIgnoresTapsWhileItAnimatesAndClosesOnItsButton) {
  GameObject::Create("Game")->AddComponent<tapfit::GameManager>();
  GameObject::Create("Touch")->AddComponent<tapfit::TouchManager>();
  GameObject::Create("Scheduler")->AddComponent<tapfit::Scheduler>();
  auto* system = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  GameObject* area = GameObject::Create("TouchArea");  // the full-screen touch element under the GUI
  // Inactive while it is assembled, so the handler already has its eventSystem when the area is
  // activated.
  area->SetActive(false);
  area->AddComponent<engine::Canvas>();
  area->AddComponent<engine::Image>();
  area->AddComponent<tapfit::TouchesHandler>()->eventSystem = system;
  area->SetActive(true);
  GuiManager* gui = MakeGuiManager();
  ASSERT_NE(gui, nullptr);
  gui->Initialize();

  tapfit::GuiBasePopup* shown = nullptr;
  // No frame runs between this call and the check below, so the callback has to deliver the popup
  // before Show() returns.
  gui->Popups()->Show(tapfit::GuiPopupType::Test, false,
                      [&shown](tapfit::GuiBasePopup* popup) { shown = popup; });
  // The cast also yields null for a null pointer, so this catches both a callback that never ran
  // and a popup of another type.
  ASSERT_NE(dynamic_cast<tapfit::TestPopup*>(shown), nullptr);
  EXPECT_EQ(shown->RootCanvas()->WorldCamera(), gui->UiCamera());
  EXPECT_EQ(shown->CurrentSotringLayerName(), "Popups");
  // Belongs to the popup, so closeCenter must not be called once the popup has closed.
  engine::Transform* close = shown->GetTransform()->Find("Panel/Close");
  // Computed anew for each tap, so a tap lands where the button is at that moment.
  auto closeCenter = [close] { return close->GetComponent<engine::RectTransform>()->ScreenRect().Center(); };

  EXPECT_FALSE(system->GetGameObject()->ActiveSelf());
  FingerTap(0, closeCenter());  // the popup is still animating in: touches are off
  // 30 frames of 1/60 s are half a second, on top of the tap's two frames: the show animation has
  // to end within that.
  Step(30);
  EXPECT_TRUE(gui->Popups()->IsAnyPopupActive());
  EXPECT_TRUE(system->GetGameObject()->ActiveSelf());

  FingerTap(0, closeCenter());
  Step(30);
  EXPECT_FALSE(gui->Popups()->IsAnyPopupActive());
  // The closed popup must have left the root, not just been hidden there.
  EXPECT_EQ(gui->Popups()->root->ChildCount(), 0);
  EXPECT_EQ(LogSink().Count(LogType::Error) + LogSink().Count(LogType::Warning), 0u);
}

}  // namespace
