#pragma once
// Turns the activity's visibility reports into the application's entered-background event.

#include "engine/event/Event.h"

namespace tapfit {

class ZnApplicationStateRegister {
 public:
  // Subscribes to ZnActivity::OnChangeVisibleState; each call adds one more subscription, so the
  // application calls it once. From then on every visibility report raises
  // OnApplicationEnteredBackground at once, in the same call.
  static void Initialize();

  // true = the application went to the background, false = it came back. Subscribing and
  // unsubscribing are atomic.
  static inline engine::Event<bool> OnApplicationEnteredBackground;

  // A visibility report (true = visible); native platform code may also call it directly.
  static void ApplicationChangedState(bool result);
};

}  // namespace tapfit
