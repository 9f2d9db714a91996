#pragma once
// The settings asset of the play-games service: the application's id there and the web client id a
// server authorisation code is asked for. Both are set in the editor; the shipped asset holds empty
// placeholders.

#include <string>

#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ZnGPGSSettings final : public ScriptableSingleton<ZnGPGSSettings> {
 public:
  ZnGPGSSettings() = default;

  static const std::string& AppId() { return Instance().appId; }
  static const std::string& WebClientId() { return Instance().webClientId; }

 private:
  std::string appId;
  std::string webClientId;

  REFLECT_DERIVED(ZnGPGSSettings, ScriptableSingleton<ZnGPGSSettings>, FIELD(appId, attr::SerializeField),
                  FIELD(webClientId, attr::SerializeField))
};

}  // namespace tapfit
