#pragma once
// The desktop plug-in: the classes of the Java plug-in contract, written in C++ and registered with the
// in-process runtime under their Java names by static registrars (DesktopClasses.cpp), so every
// executable and test that links the engine has them. They answer with neutral values (false, 0, empty
// text, no callback), except that a toast is logged, a dialog is logged and left open, as if the user
// had dismissed it, scheduled notifications are logged and kept (DesktopNotifications), and the network
// status is the machine's or a simulated one (DesktopNetwork).
//
// This class is the other side: what the user and the platform do to the plug-in. A test (and later the
// window) presses a dialog button, reports the activity's visibility or a network change, or answers a
// saved-games request, and the plug-in calls the proxy the system handed it for that, at once, on the
// calling thread. The plug-in keeps the proxies of the last call of each method (a later call replaces
// them) until Reset or until the running engine shuts down.
//
//   ZnActivity::ShowPopup(...);                       // "ZnActivityShowPopup" keeps the button proxies
//   DesktopPlugin::PressPopupButton(DesktopPlugin::PopupButton::Positive);

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/java/JavaProxy.h"
#include "engine/java/JavaValue.h"

namespace engine {

class DesktopPlugin {
 public:
  DesktopPlugin() = delete;

  // The slots of a dialog's buttons, in the order "ZnActivityShowPopup" takes their labels and proxies.
  enum class PopupButton { Positive = 0, Negative = 1, Neutral = 2 };

  // The dialog "ZnActivityShowPopup" opened last, until a button is pressed.
  struct Popup {
    std::string title;  // a null title or message reads as empty
    std::string message;
    bool cancelable = false;
    std::array<std::optional<std::string>, 3> labels;  // by PopupButton; none for a null label
    bool boldAcceptButton = false;
  };
  static std::optional<Popup> ShownPopup();

  // Presses a button of the open dialog as the user would: the dialog closes and the button's proxy is
  // called with no arguments. False (logged) when no dialog is open or it has no button in that slot.
  static bool PressPopupButton(PopupButton button);
  // The activity became visible (true) or stopped being visible: calls the proxy given to
  // "ZnActivitySetCallbackChangeVisibleState". False when there is none.
  static bool ReportVisibility(bool visible);
  // The network status changed (0 not reachable, 1 mobile data, 2 local network): the status query answers
  // it from now on (DesktopNetwork), and the proxy given to "ZnNetworkReachabilityInit" is called. False
  // when there is none.
  static bool ReportNetworkStatus(std::int32_t status);
  // The answer to a saved-games save (success) or load (the progress JSON, or null): calls the first or
  // the second proxy given to "ZnSavedGamesGPGSSetCallbacks". False when there is none.
  static bool AnswerSavedGameSave(bool success);
  static bool AnswerSavedGameLoad(JavaValue progressJson);

  // The general form: calls "OnCallback" with `args` on the proxy that the last call of `method` passed
  // as its `position`-th proxy argument (0 for the first). The overload is the one whose parameter list
  // is the kinds of `args`, a null argument counting as a String. False when there is none, or (logged) when
  // the proxy refuses the call or its receiver throws: a receiver's failure never unwinds into the caller.
  static bool CallBack(std::string_view method, std::size_t position, const JavaArgs& args);
  // The proxy that CallBack would call, or null.
  static std::shared_ptr<JavaProxy> KeptProxy(std::string_view method, std::size_t position);

  // Where the plug-in's toasts go besides the log (the host shows them on screen); empty for the log only.
  // Forgotten by Reset, so a sink never outlives the engine that set it.
  static void SetToastSink(std::function<void(const std::string&)> sink);

  // Forgets the toast sink, the open dialog, every kept proxy, the kept notifications and the simulated
  // network.
  static void Reset();

 private:
  friend class DesktopClasses;

  // What one call of `method` handed over: its proxy arguments (null ones too, so positions hold).
  static void KeepProxies(std::string_view method, std::span<const JavaKind> parameters,
                          std::span<const JavaValue> args);
  static void OpenPopup(Popup popup);
  // Shows `text` through the sink; the log gets `logged`, which masks a secret.
  static void ShowToast(const std::string& text, const std::string& logged);
};

}  // namespace engine
