#include "engine/java/desktop/DesktopPlugin.h"

#include <exception>
#include <map>
#include <mutex>
#include <vector>

#include "engine/Engine.h"
#include "engine/java/desktop/DesktopNetwork.h"
#include "engine/java/desktop/DesktopNotifications.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view kShowPopup = "ZnActivityShowPopup";

// What the plug-in's Java side would hold in static fields. The proxies keep their receivers alive, so
// they are dropped when the engine those receivers belong to shuts down, not at static destruction.
struct KeptState {
  std::mutex mutex;
  std::map<std::string, std::vector<std::shared_ptr<JavaProxy>>, std::less<>> proxies;
  std::optional<DesktopPlugin::Popup> popup;
  std::function<void(const std::string&)> toastSink;
  bool shutdownHookAdded = false;
};

KeptState& State() {
  static KeptState state;
  return state;
}

void ForgetAtEngineShutdown(KeptState& state) {
  if (state.shutdownHookAdded || !Engine::CurrentOrNull()) return;
  state.shutdownHookAdded = true;
  Engine::AddShutdownHook([] {
    DesktopPlugin::Reset();
    std::lock_guard lock(State().mutex);
    State().shutdownHookAdded = false;
  });
}

}  // namespace

std::optional<DesktopPlugin::Popup> DesktopPlugin::ShownPopup() {
  KeptState& state = State();
  std::lock_guard lock(state.mutex);
  return state.popup;
}

bool DesktopPlugin::PressPopupButton(PopupButton button) {
  const auto slot = static_cast<std::size_t>(button);
  {
    KeptState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.popup) {
      Log::Warning("desktop plug-in: no dialog is open to press a button of");
      return false;
    }
    auto kept = state.proxies.find(kShowPopup);
    if (kept == state.proxies.end() || slot >= kept->second.size() || !kept->second[slot]) {
      Log::Warning("desktop plug-in: the open dialog has no button in slot " + std::to_string(slot));
      return false;
    }
    // The dialog closes before the button's receiver runs, which may open the next one.
    state.popup.reset();
  }
  return CallBack(kShowPopup, slot, {});
}

bool DesktopPlugin::ReportVisibility(bool visible) {
  return CallBack("ZnActivitySetCallbackChangeVisibleState", 0, {visible});
}

bool DesktopPlugin::ReportNetworkStatus(std::int32_t status) {
  DesktopNetwork::Simulate(status);  // the network changed, whether anyone listens or not
  return CallBack("ZnNetworkReachabilityInit", 0, {status});
}

bool DesktopPlugin::AnswerSavedGameSave(bool success) {
  return CallBack("ZnSavedGamesGPGSSetCallbacks", 0, {success});
}

bool DesktopPlugin::AnswerSavedGameLoad(JavaValue progressJson) {
  return CallBack("ZnSavedGamesGPGSSetCallbacks", 1, {std::move(progressJson)});
}

std::shared_ptr<JavaProxy> DesktopPlugin::KeptProxy(std::string_view method, std::size_t position) {
  KeptState& state = State();
  std::lock_guard lock(state.mutex);
  auto kept = state.proxies.find(method);
  if (kept == state.proxies.end() || position >= kept->second.size()) return nullptr;
  return kept->second[position];
}

bool DesktopPlugin::CallBack(std::string_view method, std::size_t position, const JavaArgs& args) {
  // Called without the lock: a receiver may call the plug-in again.
  const std::shared_ptr<JavaProxy> proxy = KeptProxy(method, position);
  if (!proxy) return false;
  JavaSignature parameters;
  for (const JavaValue& arg : args) {
    // A null argument can only be a string here: the callback lists take no null array or proxy.
    parameters.push_back(arg.Kind().value_or(JavaKind::String));
  }
  try {
    proxy->Invoke("OnCallback", parameters, args);
    return true;
  } catch (const std::exception& error) {
    Log::Error("desktop plug-in: calling back the proxy of " + std::string(method) +
               " failed: " + error.what());
    return false;
  }
}

void DesktopPlugin::Reset() {
  DesktopNetwork::Forget();
  DesktopNotifications::Forget();
  KeptState& state = State();
  // The proxies go after the lock is released: a receiver's destructor may reach the plug-in.
  decltype(state.proxies) dropped;
  std::lock_guard lock(state.mutex);
  dropped.swap(state.proxies);
  state.popup.reset();
  state.toastSink = nullptr;
}

void DesktopPlugin::KeepProxies(std::string_view method, std::span<const JavaKind> parameters,
                                std::span<const JavaValue> args) {
  std::vector<std::shared_ptr<JavaProxy>> proxies;
  for (std::size_t i = 0; i < parameters.size() && i < args.size(); ++i) {
    if (parameters[i] != JavaKind::Proxy) continue;
    proxies.push_back(args[i].IsNull() ? nullptr : args[i].AsProxy());
  }
  KeptState& state = State();
  std::lock_guard lock(state.mutex);
  ForgetAtEngineShutdown(state);
  // Swapped, so the replaced proxies go with `proxies` after the lock is released.
  state.proxies[std::string(method)].swap(proxies);
}

void DesktopPlugin::SetToastSink(std::function<void(const std::string&)> sink) {
  KeptState& state = State();
  std::lock_guard lock(state.mutex);
  ForgetAtEngineShutdown(state);
  state.toastSink = std::move(sink);
}

void DesktopPlugin::ShowToast(const std::string& text, const std::string& logged) {
  Log::Info("toast: " + logged);
  std::function<void(const std::string&)> sink;
  {
    KeptState& state = State();
    std::lock_guard lock(state.mutex);
    sink = state.toastSink;
  }
  if (sink) sink(text);  // outside the lock: the sink may call back into the plug-in
}

void DesktopPlugin::OpenPopup(Popup popup) {
  KeptState& state = State();
  std::lock_guard lock(state.mutex);
  ForgetAtEngineShutdown(state);
  state.popup = std::move(popup);
}

}  // namespace engine
