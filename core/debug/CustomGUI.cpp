/*
 * Watches input for a switch gesture and toggles a debug overlay with it. Each Update first
 * records a tap, then tests the three gestures, flips the shared overlay flag when one begins, and
 * may reset the input; OnGUI raises the drawing event while that flag is set. Tap times belong to
 * the component, while the overlay state is static and is cleared by an engine shutdown hook.
 */
#include "core/debug/CustomGUI.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/ObjectOps.h"
#include "engine/time/Time.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void CustomGUI::Awake() {
  SingletonBehaviour<CustomGUI>::Awake();
  HookStaticsReset();
  // Without debug output the component disables and destroys itself before any tap slots are made.
  if (!CustomDebug::Enable()) {
    SetEnabled(false);
    engine::Destroy(this);
    return;
  }
  if (clicksCount < 1) CustomDebug::LogWarning("CustomGUI: clicksCount is below 1; taps are not recorded");
  // The clamp matters because a negative count cast to size_t would ask for an enormous buffer.
  clickTimes.assign(static_cast<std::size_t>(std::max(clicksCount, 0)), 0.0f);
  ResetClickTimes();
}

void CustomGUI::Update() {
  // Recorded before the gestures are tested, so the tap that completes a series toggles the
  // overlay in the same frame.
  RecordTap();
  const bool switchHeld = IsSimultaneousTouchesSwitchAvailable() || IsRightMouseButtonSwitchAvailable() ||
                          IsMultipleClicksSwitchAvailable();
  if (!switchHeld) {
    needShowDebugSwitch = false;
  } else if (!needShowDebugSwitch) {
    // Only the rising edge toggles, so a held gesture flips the overlay once.
    needShowDebugSwitch = true;
    needShowDebugGui = !needShowDebugGui;
    // Uses up the series; otherwise the same taps would keep the condition true until they grew
    // too old and hold back the next toggle.
    ResetClickTimes();
  }
  // Comes last, so the gesture checks above have already read this frame's input.
  if (needShowDebugGui && shouldStopTouches) engine::Input::ResetInputAxes();
}

void CustomGUI::OnGUI() {
  if (needShowDebugGui) OnDebugGUI.Raise();
}

void CustomGUI::HookStaticsReset() {
  // Keeps it to one hook per engine run, however many instances awake; the hook clears the flag so
  // that the next run can add its own.
  if (staticsResetHooked) return;
  staticsResetHooked = true;
  engine::Engine::AddShutdownHook([] {
    OnDebugGUI.Clear();
    needShowDebugGui = false;
    needShowDebugSwitch = false;
    isDevicePlatform.reset();
    staticsResetHooked = false;
  });
}

bool CustomGUI::IsDevicePlatform() {
  if (!isDevicePlatform) {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    isDevicePlatform =
        platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IOS;
  }
  return *isDevicePlatform;
}

bool CustomGUI::IsSimultaneousTouchesSwitchAvailable() {
  // Exactly four touches count; a fifth finger ends the gesture.
  return IsDevicePlatform() && engine::Input::TouchCount() == 4;
}

bool CustomGUI::IsRightMouseButtonSwitchAvailable() {
  return !IsDevicePlatform() && engine::Input::GetMouseButtonDown(1);
}

bool CustomGUI::IsMultipleClicksSwitchAvailable() const {
  // Every slot must be recent enough, in any order. At 10.0 s with a 2 s window the limit is 8.0,
  // so one slot at 7.9 is enough to fail.
  const float oldestAllowed = engine::Time::RealtimeSinceStartup() - secondsForClicks;
  for (float time : clickTimes) {
    if (time < oldestAllowed) return false;
  }
  return true;
}

// The lowest finite float makes every slot too old, so a complete new series is needed.
void CustomGUI::ResetClickTimes() {
  clickTimes.assign(clickTimes.size(), std::numeric_limits<float>::lowest());
}

void CustomGUI::RecordTap() {
  std::optional<engine::Vector2> tap;
  if (IsDevicePlatform()) {
    // Only the first touch is examined, so fingers landing together count as one tap.
    if (engine::Input::TouchCount() > 0) {
      const engine::Touch first = engine::Input::GetTouch(0);
      if (first.phase == engine::TouchPhase::Began) tap = first.position;
    }
  } else if (engine::Input::GetMouseButtonDown(0)) {
    tap = engine::Input::MousePosition();
  }
  if (!tap || !IsInsideClicksRect(*tap) || clickTimes.empty()) return;
  // Overwrites the oldest slot and wraps: with five slots, index 4 is followed by 0. A reset
  // leaves the index alone, since all slots are then equal and any starting point works.
  clickTimes[static_cast<std::size_t>(clickTimesIndex)] = engine::Time::RealtimeSinceStartup();
  clickTimesIndex = (clickTimesIndex + 1) % static_cast<int>(clickTimes.size());
}

bool CustomGUI::IsInsideClicksRect(engine::Vector2 position) const {
  // Fractions are scaled to the current screen size on each call, so a minimum x of 0.8 on a width
  // of 1000 starts at 800. The edges count as inside.
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  return position.x >= clicksRectMinRelativePosition.x * width &&
         position.x <= clicksRectMaxRelativePosition.x * width &&
         position.y >= clicksRectMinRelativePosition.y * height &&
         position.y <= clicksRectMaxRelativePosition.y * height;
}

}  // namespace tapfit
