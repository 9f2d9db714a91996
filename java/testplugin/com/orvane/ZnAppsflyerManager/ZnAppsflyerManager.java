package com.orvane.ZnAppsflyerManager;

import tapfit.testplugin.Trace;

/** The test plug-in's attribution service; the developer key never reaches the trace. */
public final class ZnAppsflyerManager {
  private ZnAppsflyerManager() {}

  public static void ZnAppsflyerInit(String devKey, boolean isDebug) {
    Trace.call(Trace.secret(devKey), isDebug);
  }

  public static void ZnAppsflyerSetUserConsent(boolean isConsentAvailable) {
    Trace.call(isConsentAvailable);
  }

  public static void ZnAppsflyerLogRichEvent(String eventName, int count, String[] keys, String[] values) {
    Trace.call(eventName, count, keys, values);
  }

  public static void ZnAppsflyerLogPurchase(
      String publicKey, String signature, String purchaseData, String currency, String price) {
    Trace.call(publicKey, signature, purchaseData, currency, price);
  }

  public static String ZnAppsflyerGetUserID() {
    Trace.call();
    return "";
  }
}
