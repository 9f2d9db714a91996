/*
 * Forwards each request to the plug-in as a static Java call by method name, and wraps C++
 * callbacks in proxies that Java can call. Visibility reports travel from the plug-in through one
 * proxy to InvokeOnChangeVisibleState, which raises a static event for the subscribers. That event
 * is cleared when the engine stops, so the first subscriber of the next run sends a new proxy.
 */
#include "bridge/activity/ZnActivity.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "bridge/core/detail/EngineRunReset.h"
#include "engine/java/JavaProxy.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void ZnActivity::SetDebugEnable(bool value) {
  Java::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void ZnActivity::ShowToast(const std::string& text) {
  Java::CallStatic(METHOD_SHOW_TOAST, {text});
}

void ZnActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           std::span<const ZnAndroidButtonOnPopup> buttons, bool isBoldAcceptButton) {
  CustomDebug::Log("ShowPopup " + title + ": " + message);
  constexpr std::size_t slots = ZnAndroidButtonOnPopup::kButtonIndexCount;
  std::array<std::shared_ptr<engine::JavaProxy>, slots> proxies;
  engine::JavaStringArray labels(slots);  // a slot without a button sends null
  for (const ZnAndroidButtonOnPopup& button : buttons) {
    const int slot = static_cast<int>(button.index);
    // An enum class can hold a number outside its named values, so the slot is checked before it
    // indexes the arrays. A bad button is skipped and the dialog still opens with the others.
    if (slot < 0 || slot >= static_cast<int>(slots)) {
      CustomDebug::LogWarning("ShowPopup: skipped the button \"" + button.label + "\" of index " +
                              std::to_string(slot));
      continue;
    }
    // Label and proxy share the slot number, which keeps each text with its own action: a Neutral
    // button fills slot 2 of both.
    proxies[slot] = ZnAndroidJavaCallback::ProxyCallback(button.clickCallback, -1);
    labels[slot] = button.label;
  }
  // The proxies are separate arguments, not an array, so a change to kButtonIndexCount also needs
  // a change to this list.
  Java::CallStatic(METHOD_SHOW_POPUP, {title, message, isCancelable, std::move(labels), proxies[0],
                                       proxies[1], proxies[2], isBoldAcceptButton});
}

bool ZnActivity::IsNeedUpdate() {
  return Java::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE, {});
}

void ZnActivity::VisibleStateEvent::Add(Handler handler) {
  // An empty handler is dropped before the subscriber test, so it can't cause a proxy to be sent.
  if (!handler) return;
  if (!callbackChangeVisibleState.HasSubscribers()) {
    detail::ResetWhenEngineStops(staticsResetHooked, [] { callbackChangeVisibleState.Clear(); });
    // The proxy goes first and the subscriber after the call: the plug-in may report at once.
    Java::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE,
                     {ZnAndroidJavaCallback::ProxyCallback(&InvokeOnChangeVisibleState, -1)});
  }
  callbackChangeVisibleState.Add(std::move(handler));
}

bool ZnActivity::VisibleStateEvent::Remove(const Handler& handler) {
  return callbackChangeVisibleState.Remove(handler);
}

void ZnActivity::InvokeOnChangeVisibleState(bool isVisible) {
  callbackChangeVisibleState.Raise(isVisible);
}

}  // namespace tapfit
