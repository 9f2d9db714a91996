package tapfit.testplugin;

import com.orvane.ZnActivity.IOrvaneCallback;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicReference;

/**
 * The device and the user around the test plug-in: the plug-in keeps the proxies it is given here, by
 * slot ("visibility", "popup0", "network", ...), and tests call them back through these methods, on the
 * calling thread or on a Java thread of their own.
 */
public final class Platform {
  private static final ConcurrentHashMap<String, IOrvaneCallback> held = new ConcurrentHashMap<>();

  private Platform() {}

  public static void keep(String slot, IOrvaneCallback callback) {
    if (callback == null) {
      held.remove(slot);
    } else {
      held.put(slot, callback);
    }
  }

  /** Presses a button of the last popup (0 positive, 1 negative, 2 neutral); false when it has none. */
  public static boolean PressPopupButton(int index) {
    IOrvaneCallback button = held.get("popup" + index);
    if (button == null) return false;
    button.OnCallback();
    return true;
  }

  public static boolean ReportBool(String slot, boolean value) {
    IOrvaneCallback callback = held.get(slot);
    if (callback == null) return false;
    callback.OnCallback(value);
    return true;
  }

  public static boolean ReportInt(String slot, int value) {
    IOrvaneCallback callback = held.get(slot);
    if (callback == null) return false;
    callback.OnCallback(value);
    return true;
  }

  public static boolean ReportString(String slot, String value) {
    IOrvaneCallback callback = held.get(slot);
    if (callback == null) return false;
    callback.OnCallback(value);
    return true;
  }

  /** ReportBool from a new Java thread, waiting for it; the text of what it threw, or "". */
  public static String ReportBoolFromThread(String slot, boolean value) throws InterruptedException {
    return onThread(() -> ReportBool(slot, value));
  }

  /** Calls every OnCallback overload once, in the interface's order, with fixed values. */
  public static void CallEveryOverload(IOrvaneCallback callback) {
    callback.OnCallback();
    callback.OnCallback("s");
    callback.OnCallback("s", true);
    callback.OnCallback("s", -1);
    callback.OnCallback("s", "t");
    callback.OnCallback("s", "t", true, false);
    callback.OnCallback(false);
    callback.OnCallback(Integer.MIN_VALUE);
    callback.OnCallback("s", "t", "u", 3);
    callback.OnCallback("s", "t", 4);
    callback.OnCallback("s", "t", 5, 6);
    callback.OnCallback(7, true);
    callback.OnCallback(new String[] {"a", null, "\u00e9\ud83d\ude00"});
    callback.OnCallback(8, "s", "t");
    callback.OnCallback(9, "s");
    callback.OnCallback(10, 11, "s");
    callback.OnCallback(12, 13, "s", "t");
    callback.OnCallback(14, 15, 16, "s");
    callback.OnCallback(17, 18, 19, "s", null);
  }

  /** Calls OnCallback(text) and returns the text of what it threw, or "" when nothing. */
  public static String CallAndCatch(IOrvaneCallback callback, String text) {
    try {
      callback.OnCallback(text);
      return "";
    } catch (RuntimeException error) {
      return error.toString();
    }
  }

  /** Asks a question on this thread. */
  public static int Ask(IAnswer answer, String question) {
    return answer.Answer(question);
  }

  /** Asks from a new Java thread; the text of what it threw, or "". */
  public static String AskFromThread(IAnswer answer, String question) throws InterruptedException {
    return onThread(() -> answer.Answer(question));
  }

  /** Drops every proxy the plug-in and the trace hold. */
  public static void Forget() throws java.io.IOException {
    held.clear();
    Trace.Stop();
  }

  public static void Fail(String message) {
    throw new IllegalStateException(message);
  }

  private static String onThread(Runnable work) throws InterruptedException {
    AtomicReference<String> failure = new AtomicReference<>("");
    Thread thread =
        new Thread(
            () -> {
              try {
                work.run();
              } catch (RuntimeException error) {
                failure.set(error.toString());
              }
            },
            "platform");
    thread.start();
    thread.join();
    return failure.get();
  }
}
