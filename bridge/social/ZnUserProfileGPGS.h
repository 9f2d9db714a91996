#pragma once
// A play-games player as the engine's social interface shows one: id and display name, never a friend,
// always online, no picture.

#include <string>

#include "bridge/social/ZnNativeRecords.h"
#include "engine/social/Social.h"

namespace tapfit {

class ZnUserProfileGPGS : public virtual engine::IUserProfile {
 public:
  ZnUserProfileGPGS() = default;
  explicit ZnUserProfileGPGS(const ZnNativeUserProfile& profile) { CopyFields(profile); }

  const std::string& id() const override { return _id; }
  const std::string& userName() const override { return _userName; }
  bool isFriend() const override { return _isFriend; }
  engine::UserState state() const override { return engine::UserState::Online; }
  engine::Ref<engine::Object> image() const override { return {}; }

 protected:
  // The id and the display name; the plug-in's other members are not kept.
  void CopyFields(const ZnNativeUserProfile& profile) {
    _id = profile.id;
    _userName = profile.displayName;
  }
  void Clear() { *this = ZnUserProfileGPGS(); }

 private:
  std::string _id;
  std::string _userName;
  bool _isFriend = false;
};

}  // namespace tapfit
