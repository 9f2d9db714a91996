#pragma once
// The play-games player on this device: sign-in through the plug-in, after which the player's id and
// display name are those the plug-in reports. A lazily made singleton; main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "bridge/social/ZnUserProfileGPGS.h"
#include "engine/java/JavaClass.h"
#include "engine/social/Social.h"

namespace tapfit {

class ZnLocalUserGPGS final : public ZnUserProfileGPGS, public engine::ILocalUser {
 public:
  static constexpr std::string_view METHOD_AUTHENTICATE = "ZnLocalUserGPGSAuthenticate";
  static constexpr std::string_view METHOD_LOAD_FRIENDS = "ZnLocalUserGPGSLoadFriends";
  static constexpr std::string_view METHOD_GET_FRIENDS = "ZnLocalUserGPGSFriends";
  static constexpr std::string_view METHOD_IS_AUTHENTICATED = "ZnLocalUserGPGSIsAuthenticated";
  static constexpr std::string_view METHOD_IS_UNDERAGE = "ZnLocalUserGPGSIsUnderage";
  static constexpr std::string_view METHOD_GET_CURRENT_PLAYER_JSON = "ZnLocalUserGPGSGetCurrentPlayerJSON";

  static ZnLocalUserGPGS& Instance();

  // Asks the plug-in each time.
  bool authenticated() const override;
  bool underage() const override;

  // Signs in; on success the player's id and display name are read from the plug-in first, then
  // `callback` (may be empty) gets the result.
  void Authenticate(engine::Delegate<void(bool)> callback) override;

  // Friends are not offered: these throw engine::NotImplementedError.
  std::vector<std::shared_ptr<engine::IUserProfile>> friends() const override;
  void Authenticate(engine::Delegate<void(bool, const std::string&)> callback) override;
  void LoadFriends(engine::Delegate<void(bool)> callback) override;

 private:
  ZnLocalUserGPGS() = default;

  static const engine::JavaClass& classLocalUser();
  void OnAuthenticated(bool success, const engine::Delegate<void(bool)>& callback);
};

}  // namespace tapfit
