/*
 * Ties the developer menu to the scene object's life: Start builds the panel and subscribes before
 * it initialises the menu, and OnDestroy unsubscribes and frees the panel.
 */
#include "game/promo/CheatPanelInitializer.h"

#include "devmenu/DevCanvas.h"
#include "devmenu/DevMenuManager.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace tapfit {

void CheatPanelInitializer::Start() {
  if (!engine::Application::IsDebugBuild()) return;
  panel_ = std::make_unique<UaPanel>(_floorMaterials, _pigMaterials);
  DevCanvas::OnDevContentEnable.Add({this, &CheatPanelInitializer::OnMenuActivityChanged});
  DevMenuManager::Initialize(*panel_);
}

void CheatPanelInitializer::OnDestroy() {
  // Runs in a release build too, where Start added nothing to remove.
  DevCanvas::OnDevContentEnable.Remove({this, &CheatPanelInitializer::OnMenuActivityChanged});
  // Leaving with the menu open must not leave the game frozen.
  if (paused_) engine::Time::SetTimeScale(1.0f);
  panel_.reset();
}

void CheatPanelInitializer::OnMenuActivityChanged(bool isActive) {
  // Remembered so that OnDestroy resets the time scale only when the menu was left open.
  paused_ = isActive;
  engine::Time::SetTimeScale(isActive ? 0.0f : 1.0f);
}

}  // namespace tapfit
