#pragma once
// The hidden debug switch of debug builds: four fingers on a phone, the right mouse button elsewhere,
// or a quick series of taps inside a screen rectangle toggles a debug overlay. While the overlay is on,
// every GUI pass raises OnDebugGUI so that subscribers can draw debug controls. In a release build the
// component removes itself at creation.

#include <optional>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class CustomGUI : public SingletonBehaviour<CustomGUI> {
 public:
  // Raised in each GUI pass while the overlay is on. Process-wide.
  static inline engine::Event<> OnDebugGUI;

  // Editor data.
  bool shouldStopTouches = false;  // while the overlay is on, reset the engine's input every frame
  int clicksCount = 5;             // taps that make up the tap-series switch
  float secondsForClicks = 2.0f;   // the taps must all lie within this many seconds
  // Corners of the tap rectangle, as fractions of the screen's width and height.
  engine::Vector2 clicksRectMinRelativePosition;
  engine::Vector2 clicksRectMaxRelativePosition;

 protected:
  void Awake() override;
  void Update() override;
  void OnGUI() override;

 private:
  // Process-wide, like the overlay itself; reset when an engine shuts down.
  static inline bool needShowDebugGui = false;
  static inline bool needShowDebugSwitch = false;  // the switch condition held on the previous frame
  static inline std::optional<bool> isDevicePlatform;
  static inline bool staticsResetHooked = false;

  static void HookStaticsReset();
  static bool IsDevicePlatform();
  static bool IsSimultaneousTouchesSwitchAvailable();
  static bool IsRightMouseButtonSwitchAvailable();
  bool IsMultipleClicksSwitchAvailable() const;

  void ResetClickTimes();
  void RecordTap();
  bool IsInsideClicksRect(engine::Vector2 position) const;

  // Ring buffer of the real times of the last taps inside the rectangle.
  std::vector<float> clickTimes;
  int clickTimesIndex = 0;

  REFLECT_DERIVED(CustomGUI, SingletonBehaviour<CustomGUI>, FIELD(shouldStopTouches), FIELD(clicksCount),
                  FIELD(secondsForClicks), FIELD(clicksRectMinRelativePosition),
                  FIELD(clicksRectMaxRelativePosition))
};

}  // namespace tapfit
