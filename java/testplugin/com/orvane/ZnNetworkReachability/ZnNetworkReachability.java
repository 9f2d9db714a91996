package com.orvane.ZnNetworkReachability;

import com.orvane.ZnActivity.IOrvaneCallback;
import tapfit.testplugin.Platform;
import tapfit.testplugin.Trace;

/**
 * The test plug-in's network state: not reachable until the platform reports a change, then the status
 * of the last change.
 */
public final class ZnNetworkReachability {
  private static volatile int status = 0;

  private ZnNetworkReachability() {}

  public static void ZnNetworkReachabilityInit(IOrvaneCallback callback) {
    Trace.call(callback);
    Platform.keep("network", callback);
  }

  public static int ZnNetworkReachabilityNetworkStatus() {
    Trace.call();
    return status;
  }

  /** The network changed: the status query answers it from now on, and the kept proxy hears of it. */
  public static boolean report(int value) {
    status = value;
    return Platform.ReportInt("network", value);
  }
}
