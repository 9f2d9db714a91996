/*
 * Each operation becomes a static call on the Java plug-in, chosen by method name with its
 * arguments in a fixed order. LogEvent is a one-parameter form of LogRichEvent, which splits the
 * map into parallel arrays. Only Initialize checks the consent flag, which lasts until the engine
 * shuts down.
 */
#include "bridge/appsflyer/ZnAppsflyerManager.h"

#include <cstdint>

#include "bridge/appsflyer/ZnAppsflyerEvents.h"
#include "bridge/appsflyer/ZnAppsflyerSettings.h"
#include "bridge/core/ZnAndroidJavaSingletone.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/java/JavaValue.h"
#include "engine/log/Log.h"
#include "foundation/debug/CustomDebug.h"

namespace tapfit {
namespace {

constexpr std::string_view kConsentMissing = "You should call SetUserConsent method before Initialize!";

using Java = ZnAndroidJavaSingletone<ZnAppsflyerManager>;

}  // namespace

void ZnAppsflyerManager::SetUserConsent(bool isConsentAvailable) {
  Java::CallStatic(METHOD_SET_CONSENT, {isConsentAvailable});
  HookStaticsReset();
  // Set only after the Java call has returned, so if that throws, Initialize still refuses. It
  // records that an answer was given, not which one: a consent of false also opens the way to
  // Initialize.
  isConsentSpecified = true;
}

void ZnAppsflyerManager::Initialize() {
  if (!isConsentSpecified) {
    // A programming error that must never pass silently, so not through the debug gate.
    engine::Log::Error(kConsentMissing);
    engine::Application::Quit(1);
    // Quit is only a request, so the return is what keeps the plug-in from being called.
    return;
  }
  Java::CallStatic(METHOD_INIT,
                   {engine::JavaValue::Secret(ZnAppsflyerSettings::DevKey()), CustomDebug::Enable()});
}

void ZnAppsflyerManager::LogEvent(const std::string& eventName, std::optional<std::string> value) {
  Parameters parameters;
  // LogEvent("TEST", "080") thus sends count 1, keys {"af_param_1"} and values {"080"}.
  parameters.insert_or_assign(std::string(ZnAppsflyerEvents::PARAM_1),
                              std::move(value).value_or(std::string()));
  LogRichEvent(eventName, &parameters);
}

void ZnAppsflyerManager::LogRichEvent(const std::string& eventName, const Parameters* parameters) {
  if (!parameters) {
    Java::CallStatic(METHOD_LOG_RICH_EVENT, {eventName, std::int32_t{0}, nullptr, nullptr});
    return;
  }
  engine::JavaStringArray keys;
  engine::JavaStringArray values;
  keys.reserve(parameters->size());
  values.reserve(parameters->size());
  // One pass fills both arrays, so the key and the value of a parameter share an index.
  for (const auto& [key, value] : *parameters) {
    keys.emplace_back(key);
    values.emplace_back(value);
  }
  const auto count = static_cast<std::int32_t>(parameters->size());
  Java::CallStatic(METHOD_LOG_RICH_EVENT, {eventName, count, std::move(keys), std::move(values)});
}

void ZnAppsflyerManager::LogPurchase(const std::string& /*productName*/, const std::string& currencyCode,
                                     const std::string& price, const std::string& /*transactionId*/,
                                     const std::string& androidPurchaseDataJson,
                                     const std::string& androidPurchaseSignature,
                                     const std::string& androidPublicKey) {
  Java::CallStatic(METHOD_LOG_PURCHASE, {androidPublicKey, androidPurchaseSignature, androidPurchaseDataJson,
                                         currencyCode, price});
}

std::string ZnAppsflyerManager::ZnAppsFlyerGetAppsFlyerUID() {
  return Java::CallStatic<std::string>(METHOD_GET_USER_ID, {});
}

void ZnAppsflyerManager::HookStaticsReset() {
  // Without a running engine nothing is registered and the flag stays false, so a later
  // SetUserConsent tries again.
  if (staticsResetHooked || !engine::Engine::CurrentOrNull()) return;
  staticsResetHooked = true;
  engine::Engine::AddShutdownHook([] {
    isConsentSpecified = false;
    // Cleared too, so that the next run registers its own hook.
    staticsResetHooked = false;
  });
}

}  // namespace tapfit
