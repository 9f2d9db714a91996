#pragma once
// The settings asset listing the prepared loading-screen images the splash choice picks from. Set in
// the editor; only the list of entries is read at run time.

#include <string>
#include <vector>

#include "bridge/splash/SplashInfo.h"
#include "core/singletons/ScriptableSingleton.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ZnSplashSettings final : public ScriptableSingleton<ZnSplashSettings> {
 public:
  ZnSplashSettings() = default;

  const std::vector<std::string>& SplashNames() const { return splashNames; }
  void SetSplashNames(std::vector<std::string> names) { splashNames = std::move(names); }
  // Never none: an asset without entries reads as an empty list.
  std::vector<SplashInfo>& SplashInfos() { return splashInfos; }
  void SetSplashInfos(std::vector<SplashInfo> infos) { splashInfos = std::move(infos); }
  bool AdditionalScreens() const { return additionalScreens; }

 private:
  std::vector<std::string> splashNames;
  bool additionalScreens = false;
  std::vector<SplashInfo> splashInfos;

  REFLECT_DERIVED(ZnSplashSettings, ScriptableSingleton<ZnSplashSettings>,
                  FIELD(splashNames, attr::SerializeField), FIELD(additionalScreens, attr::SerializeField),
                  FIELD(splashInfos, attr::SerializeField))
};

}  // namespace tapfit
