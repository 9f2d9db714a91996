#pragma once
// The developer menu as it ships: the "DevCanvas" template and its views from the repository's assets, on
// a 1080 x 1920 portrait screen, driven by touches through the UI event system. A content that tests fill
// with their own descriptions, and helpers that tap a control at its centre (scrolling the menu so that
// its row is in view first).

#include <gtest/gtest.h>

#include <string>

#include "core/assets/GUIDMapper.h"
#include "devmenu/BaseDevContent.h"
#include "devmenu/DevCanvas.h"
#include "devmenu/DevMenu.h"
#include "devmenu/DevMenuManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"
#include "support/ShippedAssets.h"

namespace devmenu_test {

// A content whose descriptions the test adds with the public builders.
class Content : public tapfit::BaseDevContent {
 public:
  std::vector<bool> enables;  // what the menu's opening and closing told it

 protected:
  void DevCanvas_OnDevContentEnable(bool isShowing) override { enables.push_back(isShowing); }
};

class DevMenuFixture : public testsupport::EngineTest {
 protected:
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;

  DevMenuFixture() {
    const std::string assets = testsupport::ShippedAssetsPath();
    Engine().GetApplication().SetDataPath(assets);
    Engine().GetApplication().SetStreamingAssetsPath(assets + "/StreamingAssets");
    Engine().GetApplication().SetScreenSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    tapfit::GUIDMapper::RuntimeInitialize();
  }

  static tapfit::DevCanvas* Canvas() { return tapfit::DevCanvas::Prefab().Instance(); }
  static tapfit::DevMenu* Menu() { return Canvas()->GetDevMenu(); }
  static bool MenuOpen() { return Menu()->GetGameObject()->ActiveSelf(); }

  static engine::Vector2 CenterOf(const engine::Component& element) {
    const auto* rect = element.GetGameObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->ScreenRect().Center() : engine::Vector2();
  }
  void Tap(const engine::Component& element) { FingerTap(0, CenterOf(element)); }

  // Opens the menu through its button, once the layout has run.
  void Open() {
    Step();
    if (!MenuOpen()) Tap(*Canvas()->ButtonDevMenu());
    Step();
  }

  // Scrolls the menu so that the row of `view` starts at the top of the list.
  void Reveal(const engine::Component& view) {
    auto* scroll = Menu()->GetComponentInChildren<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const auto* row = view.GetGameObject()->GetComponent<engine::RectTransform>();
    const float fromTop = -row->AnchoredPosition().y - 10;
    const float range = scroll->ScrollRange();
    scroll->SetVerticalNormalizedPosition(range > 0 ? fromTop / range : 0);
  }
};

}  // namespace devmenu_test
