package com.orvane.ZnNetworkReachability;

import com.orvane.ZnActivity.IOrvaneCallback;
import tapfit.testplugin.Platform;
import tapfit.testplugin.Trace;

/** The test plug-in's network state: not reachable until the platform reports a change. */
public final class ZnNetworkReachability {
  private ZnNetworkReachability() {}

  public static void ZnNetworkReachabilityInit(IOrvaneCallback callback) {
    Trace.call(callback);
    Platform.keep("network", callback);
  }

  public static int ZnNetworkReachabilityNetworkStatus() {
    Trace.call();
    return 0;
  }
}
