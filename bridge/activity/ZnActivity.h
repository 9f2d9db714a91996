#pragma once
// The plug-in's activity class: debug switch, toasts, a system dialog with up to three buttons, whether
// an update is available, and the activity's visibility changes. Main thread only.

#include <span>
#include <string>
#include <string_view>

#include "bridge/activity/ZnAndroidButtonOnPopup.h"
#include "bridge/core/ZnAndroidJavaSingletone.h"
#include "engine/event/Delegate.h"
#include "engine/event/Event.h"

namespace tapfit {

class ZnActivity {
 public:
  static constexpr std::string_view METHOD_DEBUG_ENABLE = "ZnActivitySetDebugEnable";
  static constexpr std::string_view METHOD_CALLBACK_CHANGE_VISIBLE_STATE =
      "ZnActivitySetCallbackChangeVisibleState";
  static constexpr std::string_view METHOD_SHOW_TOAST = "ZnActivityShowToast";
  static constexpr std::string_view METHOD_SHOW_POPUP = "ZnActivityShowPopup";
  static constexpr std::string_view METHOD_IS_NEED_TO_UPDATE = "ZnActivityIsNeedToUpdate";

  // Subscribers to the activity's visibility (true = it became visible). The first subscriber hands the
  // plug-in one proxy for all of them; a report that arrives while that call runs reaches nobody.
  // Removing only unsubscribes: the plug-in keeps its proxy, and the next first subscriber sends another.
  class VisibleStateEvent {
   public:
    using Handler = engine::Delegate<void(bool)>;

    void Add(Handler handler);
    // Removes the most recent equal subscriber; whether there was one.
    bool Remove(const Handler& handler);
    VisibleStateEvent& operator+=(Handler handler) {
      Add(std::move(handler));
      return *this;
    }
    VisibleStateEvent& operator-=(const Handler& handler) {
      Remove(handler);
      return *this;
    }
  };

  static void SetDebugEnable(bool value);
  // Returns once the plug-in took the text; how long it shows and how it looks are the plug-in's.
  static void ShowToast(const std::string& text);
  // A dialog with a button in each slot that `buttons` names (no buttons: none); a later button with
  // the same slot replaces an earlier one. A press runs that button's clickCallback at once.
  static void ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                        std::span<const ZnAndroidButtonOnPopup> buttons, bool isBoldAcceptButton);
  // Whether a newer version of the application is available.
  static bool IsNeedUpdate();

  static inline VisibleStateEvent OnChangeVisibleState;

 private:
  using Java = ZnAndroidJavaSingletone<ZnActivity>;

  static void InvokeOnChangeVisibleState(bool isVisible);

  static inline engine::Event<bool> callbackChangeVisibleState;
  static inline bool staticsResetHooked = false;
};

}  // namespace tapfit
