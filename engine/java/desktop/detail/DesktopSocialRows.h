#pragma once
// What the desktop plug-in's play-games rows do beyond their neutral answers (DesktopSocial.h): the
// actions run after the call's proxies are kept, the answers replace the neutral value. Each does
// nothing (or answers neutrally) while no local player is switched on.

#include <span>

#include "engine/java/JavaValue.h"

namespace engine::detail {

struct DesktopSocialRows {
  using Args = std::span<const JavaValue>;

  // com.orvane.ZnSocialGPGS.ZnLocalUserGPGS
  static void Authenticate(Args args);
  static JavaValue IsAuthenticated(Args args);
  static JavaValue CurrentPlayerJson(Args args);

  // com.orvane.ZnSocialGPGS.ZnSocialGPGS
  static void SignOut(Args args);
  static JavaValue HasPermission(Args args);
  static void RequestPermission(Args args);
  static void SubmitScore(Args args);
  static void UnlockAchievement(Args args);
  static void LoadAchievements(Args args);
  static void LoadScores(Args args);
  static void ShowAchievements(Args args);
  static void ShowLeaderboards(Args args);

  // com.orvane.ZnSocialGPGS.ZnSavedGamesGPGS
  static void SaveProgress(Args args);
  static void LoadProgress(Args args);
  static void DeleteProgress(Args args);
};

}  // namespace engine::detail
