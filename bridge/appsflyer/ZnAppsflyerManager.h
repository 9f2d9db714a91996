#pragma once
// The system's analytics sink: named events with string parameters, forwarded to the attribution service
// through the Java plug-in after a consent step and an initialisation that passes the developer key.
// Static, main thread only. Errors of the Java calls are not caught: they reach the caller as JavaError.

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/OrderedMap.h"

namespace tapfit {

class ZnAppsflyerManager {
 public:
  // Keys reach the plug-in in the order they were added.
  using Parameters = engine::OrderedMap<std::string, std::string>;

  static constexpr std::string_view METHOD_INIT = "ZnAppsflyerInit";
  static constexpr std::string_view METHOD_SET_CONSENT = "ZnAppsflyerSetUserConsent";
  static constexpr std::string_view METHOD_LOG_RICH_EVENT = "ZnAppsflyerLogRichEvent";
  static constexpr std::string_view METHOD_LOG_PURCHASE = "ZnAppsflyerLogPurchase";
  static constexpr std::string_view METHOD_GET_USER_ID = "ZnAppsflyerGetUserID";

  ZnAppsflyerManager() = default;

  // Passes the consent on and allows Initialize from then on.
  static void SetUserConsent(bool isConsentAvailable);
  // Initialises the plug-in with the developer key and the debug flag; each call initialises again.
  // Before SetUserConsent it is a programming error: it is logged in every build, the application is
  // asked to quit (exit status 1) and the plug-in is not called.
  static void Initialize();
  // The event with its one value under "af_param_1" (an empty text for none).
  static void LogEvent(const std::string& eventName, std::optional<std::string> value);
  // `parameters` null sends no parameters (count 0 and two null arrays); an empty map sends two empty
  // arrays.
  static void LogRichEvent(const std::string& eventName, const Parameters* parameters);
  // Sends the public key, signature, purchase data, currency and price, in that order; the product name
  // and transaction id are not sent.
  static void LogPurchase(const std::string& productName, const std::string& currencyCode,
                          const std::string& price, const std::string& transactionId,
                          const std::string& androidPurchaseDataJson,
                          const std::string& androidPurchaseSignature, const std::string& androidPublicKey);
  // The device's id at the service.
  static std::string ZnAppsFlyerGetAppsFlyerUID();

 private:
  static void HookStaticsReset();

  // Set by the first SetUserConsent for the rest of the run; a new engine run starts without it.
  static inline bool isConsentSpecified = false;
  static inline bool staticsResetHooked = false;
};

}  // namespace tapfit
