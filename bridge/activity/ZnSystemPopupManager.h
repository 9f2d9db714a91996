#pragma once
// System popups that the Android plug-in has no method for: the operations check that the manager was
// initialised and show nothing. A platform that shows them natively keys each button's callback with a
// fresh GUID and reports a press through PopUpManagerCallback, which runs each key at most once.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bridge/activity/ILocalizationManager.h"
#include "engine/base/Object.h"
#include "engine/event/Delegate.h"

namespace tapfit {

class ZnSystemPopupManager {
 public:
  using Action = engine::Delegate<void()>;

  static constexpr std::string_view NoLocalizationManagerText =
      "ZnSystemPopupManager: You need to Initialize() it first!";

  // The first call stores `manager` (null is fine: texts stay as given); later calls are ignored.
  static void Initialize(ILocalizationManager* manager);

  // Before Initialize each throws engine::InvalidOperationError with NoLocalizationManagerText.
  static void ShowPopupWithoutButtons(const std::string& title, const std::string& message);
  static void HidePopupWithoutButtons();
  static void ShowPopUp(const std::string& title, const std::string& message, const std::string& buttonTitle,
                        Action callback);
  static void ShowPopUpWithTwoButtons(const std::string& title, const std::string& message,
                                      const std::string& firstButtonTitle,
                                      const std::string& secondButtonTitle, Action firstButtonCallback,
                                      Action secondButtonCallback, bool isVerticalLayout);

  // A button press reported by native platform code: runs the callback stored under `callbackName` and
  // forgets the key. An empty, unknown or already used key does nothing.
  static void PopUpManagerCallback(const std::string& callbackName);

 private:
  friend struct ZnSystemPopupManagerTestAccess;

  static void CheckInitialized();
  // A button or dialog text: empty stays empty, anything else goes through the localisation manager.
  static std::string CheckText(const std::string& value);
  // A button's key: "" for an empty callback, otherwise a new GUID (8-4-4-4-12) it is stored under.
  static std::string CheckCallback(Action callback);
  // The localisation manager, or nullptr when there is none or it was an engine object since destroyed.
  static ILocalizationManager* LocalizationManager();
  static void Reset();

  static inline bool initialized = false;
  static inline std::unordered_map<std::string, Action> sendersCallback;
  static inline ILocalizationManager* localizationManager = nullptr;
  // Set when the manager is an engine object, whose destruction the pointer alone would not show.
  static inline std::shared_ptr<const engine::LifeToken> localizationManagerLife;
  static inline bool staticsResetHooked = false;
};

}  // namespace tapfit
