/*
 * Signs the play-games player in through static calls on the plug-in's local-user class and keeps
 * the id and display name it reports. Authenticate hands the plug-in a proxy callback; the answer
 * arrives in OnAuthenticated, which fetches the profile before telling the caller. That profile
 * lasts for one engine run.
 */
#include "bridge/social/ZnLocalUserGPGS.h"

#include <memory>

#include "bridge/core/ZnAndroidJavaCallback.h"
#include "bridge/core/detail/EngineRunReset.h"
#include "bridge/social/ZnNativeRecords.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeName.h"

namespace tapfit {

// Only the type's name is needed below, so a declaration is enough.
class ZnSocialGPGS;

namespace {

bool resetHooked = false;

}  // namespace

ZnLocalUserGPGS& ZnLocalUserGPGS::Instance() {
  static ZnLocalUserGPGS instance;  // lives for the process, as the plug-in's player does
  return instance;
}

// Built once, on the first call. Both parts come from C++ type names, so renaming either class
// changes the Java class that is looked up.
const engine::JavaClass& ZnLocalUserGPGS::classLocalUser() {
  // The play-games package holds the local user's class beside the service's.
  static const engine::JavaClass handle(
      "com.orvane." + std::string(engine::SimpleTypeName(engine::TypeName<ZnSocialGPGS>())) + "." +
      std::string(engine::SimpleTypeName(engine::TypeName<ZnLocalUserGPGS>())));
  return handle;
}

bool ZnLocalUserGPGS::authenticated() const {
  return classLocalUser().CallStatic<bool>(METHOD_IS_AUTHENTICATED, {});
}

bool ZnLocalUserGPGS::underage() const {
  return classLocalUser().CallStatic<bool>(METHOD_IS_UNDERAGE, {});
}

void ZnLocalUserGPGS::Authenticate(engine::Delegate<void(bool)> callback) {
  // The closure may run after this method has returned; capturing this holds because the only
  // instance lives for the process.
  auto answer = [this, callback = std::move(callback)](bool success) { OnAuthenticated(success, callback); };
  classLocalUser().CallStatic(METHOD_AUTHENTICATE,
                              {ZnAndroidJavaCallback::ProxyCallback(std::move(answer), -1)});
}

void ZnLocalUserGPGS::OnAuthenticated(bool success, const engine::Delegate<void(bool)>& callback) {
  if (success) {
    const std::string json = classLocalUser().CallStatic<std::string>(METHOD_GET_CURRENT_PLAYER_JSON, {});
    // An unreadable profile leaves the previous id and name in place, and the caller still gets
    // the sign-in's own result.
    if (const auto profile = ZnNativeJson::One<ZnNativeUserProfile>(json)) {
      // The player of this engine run; the next run asks the plug-in again.
      detail::ResetWhenEngineStops(resetHooked, [] { Instance().Clear(); });
      CopyFields(*profile);
    }
  }
  if (callback) callback(success);
}

std::vector<std::shared_ptr<engine::IUserProfile>> ZnLocalUserGPGS::friends() const {
  throw engine::NotImplementedError();
}

void ZnLocalUserGPGS::Authenticate(engine::Delegate<void(bool, const std::string&)>) {
  throw engine::NotImplementedError();
}

void ZnLocalUserGPGS::LoadFriends(engine::Delegate<void(bool)>) {
  throw engine::NotImplementedError();
}

}  // namespace tapfit
