/*
 * Popup state lives in static members: an initialised flag, the localisation manager with its life
 * token, and a map from key to button callback. The four show and hide operations only test the
 * flag. CheckCallback fills the map and PopUpManagerCallback empties it one key at a time, while
 * Reset clears everything for the next engine run.
 */
#include "bridge/activity/ZnSystemPopupManager.h"

#include <utility>

#include "bridge/core/detail/EngineRunReset.h"
#include "engine/base/Errors.h"
#include "engine/time/Guid.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {

void ZnSystemPopupManager::Initialize(ILocalizationManager* manager) {
  if (initialized) return;
  detail::ResetWhenEngineStops(staticsResetHooked, &Reset);
  initialized = true;
  localizationManager = manager;
  // A null manager fails the cast and gets no token. One that is not an engine::Object has none
  // either, so LocalizationManager returns its pointer unchecked and it must stay alive until
  // Reset.
  if (const auto* object = dynamic_cast<const engine::Object*>(manager))
    localizationManagerLife = object->Token();
}

void ZnSystemPopupManager::ShowPopupWithoutButtons(const std::string&, const std::string&) {
  CheckInitialized();
}

void ZnSystemPopupManager::HidePopupWithoutButtons() {
  CheckInitialized();
}

void ZnSystemPopupManager::ShowPopUp(const std::string&, const std::string&, const std::string&, Action) {
  CheckInitialized();
}

void ZnSystemPopupManager::ShowPopUpWithTwoButtons(const std::string&, const std::string&, const std::string&,
                                                   const std::string&, Action, Action, bool) {
  CheckInitialized();
}

void ZnSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
  if (callbackName.empty()) return;
  const auto found = sendersCallback.find(callbackName);
  if (found == sendersCallback.end()) return;
  // Forgotten before it runs, so a callback that throws or reports its own key again cannot run twice.
  Action callback = std::move(found->second);
  sendersCallback.erase(found);
  if (callback) callback();
}

void ZnSystemPopupManager::CheckInitialized() {
  if (!initialized) throw engine::InvalidOperationError(std::string(NoLocalizationManagerText));
}

std::string ZnSystemPopupManager::CheckText(const std::string& value) {
  if (value.empty()) return std::string();
  ILocalizationManager* manager = LocalizationManager();
  return manager ? manager->LocalizedStringOrSource(value) : value;
}

std::string ZnSystemPopupManager::CheckCallback(Action callback) {
  if (!callback) return std::string();
  // Arranged here as well as in Initialize, because a callback can be stored without
  // CheckInitialized having passed.
  detail::ResetWhenEngineStops(staticsResetHooked, &Reset);
  std::string key = engine::Guid::NewGuid().ToString();
  sendersCallback.emplace(key, std::move(callback));
  return key;
}

ILocalizationManager* ZnSystemPopupManager::LocalizationManager() {
  if (localizationManagerLife && !localizationManagerLife->alive) {
    CustomDebug::LogWarning(
        "ZnSystemPopupManager: the localisation manager was destroyed; texts stay as given");
    // Dropping the pointer and the token together means the warning is logged once; later calls
    // just return nullptr.
    localizationManager = nullptr;
    localizationManagerLife.reset();
  }
  return localizationManager;
}

void ZnSystemPopupManager::Reset() {
  initialized = false;
  // Callbacks still waiting for a press are discarded without being run.
  sendersCallback.clear();
  localizationManager = nullptr;
  localizationManagerLife.reset();
}

}  // namespace tapfit
