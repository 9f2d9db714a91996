package com.orvane.ZnSocialGPGS;

import com.orvane.ZnActivity.IOrvaneCallback;
import tapfit.testplugin.Platform;
import tapfit.testplugin.Trace;

/** The test plug-in's local play-games player: never signed in unless the platform says so. */
public final class ZnLocalUserGPGS {
  private ZnLocalUserGPGS() {}

  public static void ZnLocalUserGPGSAuthenticate(IOrvaneCallback callback) {
    Trace.call(callback);
    Platform.keep("authenticate", callback);
  }

  public static boolean ZnLocalUserGPGSIsAuthenticated() {
    Trace.call();
    return false;
  }

  public static boolean ZnLocalUserGPGSIsUnderage() {
    Trace.call();
    return false;
  }

  public static String ZnLocalUserGPGSGetCurrentPlayerJSON() {
    Trace.call();
    return "";
  }
}
