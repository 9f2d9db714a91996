/*
 * A reflected settings object with one block of strings per platform, both private and without
 * setters, so the values come in through reflection rather than through calls. The static getters
 * go through Instance() and return references into its Android block, without copying the text.
 */
#pragma once
// The application's identity per target platform (identifier, name, company, engine project id,
// version name), set in the editor; the static properties answer with the Android values.

#include <string>

#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class TargetSettings final : public ScriptableSingleton<TargetSettings> {
 public:
  // A type of its own although its fields match AndroidSettings, so either platform's block can
  // change without touching the other.
  struct IosSettings {
    std::string applicationIdentifier;
    std::string applicationName;
    std::string applicationCompany;
    std::string engineProjectId;
    std::string versionName;

    REFLECT(IosSettings, FIELD(applicationIdentifier), FIELD(applicationName), FIELD(applicationCompany),
            FIELD(engineProjectId), FIELD(versionName))
  };
  struct AndroidSettings {
    std::string applicationIdentifier;
    std::string applicationName;
    std::string applicationCompany;
    std::string engineProjectId;
    std::string versionName;

    REFLECT(AndroidSettings, FIELD(applicationIdentifier), FIELD(applicationName), FIELD(applicationCompany),
            FIELD(engineProjectId), FIELD(versionName))
  };

  TargetSettings() = default;

  // The reference points into the singleton; copy the string if it must outlive that instance.
  static const std::string& ApplicationIdentifier() {
    return Instance().androidSettings.applicationIdentifier;
  }
  static const std::string& ApplicationName() { return Instance().androidSettings.applicationName; }
  static const std::string& ApplicationCompany() { return Instance().androidSettings.applicationCompany; }
  static const std::string& EngineProjectId() { return Instance().androidSettings.engineProjectId; }
  static const std::string& VersionName() { return Instance().androidSettings.versionName; }

 private:
  IosSettings iosSettings;
  AndroidSettings androidSettings;

  // Names both private blocks to reflection; the strings inside are covered by the nested REFLECT
  // lists, so a new string belongs in its block's list too.
  REFLECT_DERIVED(TargetSettings, ScriptableSingleton<TargetSettings>,
                  FIELD(iosSettings, attr::SerializeField), FIELD(androidSettings, attr::SerializeField))
};

}  // namespace tapfit
