package com.orvane.ZnSocialGPGS;

import com.orvane.ZnActivity.IOrvaneCallback;
import tapfit.testplugin.Platform;
import tapfit.testplugin.Trace;

/** The test plug-in's play-games service: neutral answers, proxies kept for the platform. */
public final class ZnSocialGPGS {
  private ZnSocialGPGS() {}

  public static void ZnSocialGPGSInit(String webClientId) {
    Trace.call(webClientId);
  }

  public static void ZnSocialGPGSSignOut() {
    Trace.call();
  }

  public static String ZnSocialGPGSGetServerAuthCode() {
    Trace.call();
    return "";
  }

  public static boolean ZnSocialGPGSHasPermission(int permission) {
    Trace.call(permission);
    return false;
  }

  public static void ZnSocialGPGSRequestPermission(int permission, IOrvaneCallback callback) {
    Trace.call(permission, callback);
    Platform.keep("permission", callback);
  }

  public static void ZnSocialGPGSSubmitScore(long score, String leaderboardId, IOrvaneCallback callback) {
    Trace.call(score, leaderboardId, callback);
    Platform.keep("score", callback);
  }

  public static void ZnSocialGPGSUnlockAchievement(String achievementId, IOrvaneCallback callback) {
    Trace.call(achievementId, callback);
    Platform.keep("achievement", callback);
  }

  public static void ZnSocialGPGSLoadAchievements(IOrvaneCallback callback) {
    Trace.call(callback);
    Platform.keep("achievements", callback);
  }

  public static void ZnSocialGPGSShowAchievementsUI() {
    Trace.call();
  }

  public static void ZnSocialGPGSShowLeaderboardUI() {
    Trace.call();
  }

  public static void ZnSocialGPGSLoadScores(
      String leaderboardId, int type, int timeSpan, int rowCount, IOrvaneCallback callback) {
    Trace.call(leaderboardId, type, timeSpan, rowCount, callback);
    Platform.keep("scores", callback);
  }
}
