#pragma once
// The settings asset of the attribution service: the application's id there and the developer key the
// plug-in is initialised with. Both are set in the editor; the shipped asset holds empty placeholders.
// The key is a credential: it goes to Java as a secret argument, and nothing shows or logs it.

#include <string>

#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ZnAppsflyerSettings final : public ScriptableSingleton<ZnAppsflyerSettings> {
 public:
  ZnAppsflyerSettings() = default;

  static const std::string& AppID() { return Instance().appID; }
  static const std::string& DevKey() { return Instance().devKey; }

 private:
  std::string appID;
  std::string devKey;

  REFLECT_DERIVED(ZnAppsflyerSettings, ScriptableSingleton<ZnAppsflyerSettings>,
                  FIELD(appID, attr::SerializeField), FIELD(devKey, attr::SerializeField))
};

}  // namespace tapfit
