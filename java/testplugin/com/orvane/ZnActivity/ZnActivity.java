package com.orvane.ZnActivity;

import tapfit.testplugin.Platform;
import tapfit.testplugin.Trace;

/** The test plug-in's activity: records each call, keeps the proxies for the platform to call. */
public final class ZnActivity {
  private ZnActivity() {}

  public static void ZnActivitySetDebugEnable(boolean value) {
    Trace.call(value);
  }

  public static void ZnActivitySetCallbackChangeVisibleState(IOrvaneCallback callback) {
    Trace.call(callback);
    Platform.keep("visibility", callback);
  }

  public static void ZnActivityShowToast(String text) {
    Trace.call(text);
  }

  public static void ZnActivityShowPopup(
      String title,
      String message,
      boolean isCancelable,
      String[] labels,
      IOrvaneCallback positive,
      IOrvaneCallback negative,
      IOrvaneCallback neutral,
      boolean isBoldAcceptButton) {
    Trace.call(title, message, isCancelable, labels, positive, negative, neutral, isBoldAcceptButton);
    Platform.keep("popup0", positive);
    Platform.keep("popup1", negative);
    Platform.keep("popup2", neutral);
  }

  public static boolean ZnActivityIsNeedToUpdate() {
    Trace.call();
    return false;
  }
}
