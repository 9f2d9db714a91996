package com.orvane.ZnNotificationManager;

import tapfit.testplugin.Trace;

/** The test plug-in's local notifications: recorded, never shown. */
public final class ZnNotificationManager {
  private ZnNotificationManager() {}

  public static void ZnNotificationInit() {
    Trace.call();
  }

  public static void ZnNotificationScheduleLocalNotification(
      String key,
      String id,
      String iconName,
      String viewIconName,
      String viewBackgroundName,
      String title,
      int titleColor,
      String description,
      int descriptionColor,
      String fireDate,
      int daysRepeat,
      String customViewFactoryClassName) {
    Trace.call(
        key,
        id,
        iconName,
        viewIconName,
        viewBackgroundName,
        title,
        titleColor,
        description,
        descriptionColor,
        fireDate,
        daysRepeat,
        customViewFactoryClassName);
  }

  public static void ZnNotificationCancelAllLocalNotificationWithKey(String key) {
    Trace.call(key);
  }
}
