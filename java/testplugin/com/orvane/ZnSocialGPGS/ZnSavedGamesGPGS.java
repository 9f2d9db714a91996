package com.orvane.ZnSocialGPGS;

import com.orvane.ZnActivity.IOrvaneCallback;
import tapfit.testplugin.Platform;
import tapfit.testplugin.Trace;

/** The test plug-in's saved games: the answers come from the platform. */
public final class ZnSavedGamesGPGS {
  private ZnSavedGamesGPGS() {}

  public static void ZnSavedGamesGPGSInit() {
    Trace.call();
  }

  public static void ZnSavedGamesGPGSSetCallbacks(IOrvaneCallback saved, IOrvaneCallback loaded) {
    Trace.call(saved, loaded);
    Platform.keep("saved", saved);
    Platform.keep("loaded", loaded);
  }

  public static void ZnSavedGamesGPGSLoadGameProgress() {
    Trace.call();
  }

  public static void ZnSavedGamesGPGSSaveGameProgress(String progress) {
    Trace.call(progress);
  }

  public static void ZnSavedGamesGPGSDeleteGameProgress() {
    Trace.call();
  }
}
