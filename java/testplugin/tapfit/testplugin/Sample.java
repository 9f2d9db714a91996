package tapfit.testplugin;

import com.orvane.ZnActivity.IOrvaneCallback;

/** Static methods of every kind the interop carries, for the runtime's own tests. */
public final class Sample {
  public static String RELEASE = "sample";
  public static String NOTHING = null;
  public static int NUMBER = 4;

  private Sample() {}

  public static String Echo(String text) {
    return text;
  }

  public static int Twice(int value) {
    return value * 2;
  }

  public static long Wide(long value) {
    return value + 1;
  }

  public static boolean Not(boolean value) {
    return !value;
  }

  public static String Describe(String[] items) {
    if (items == null) return "null";
    StringBuilder text = new StringBuilder().append(items.length).append(':');
    for (String item : items) text.append(item == null ? "<null>" : item).append(';');
    return text.toString();
  }

  public static void Take(String text) {}

  public static void Take(String[] items) {}

  public static boolean Same(IOrvaneCallback a, IOrvaneCallback b) {
    return a == b;
  }

  public static int Calls(IOrvaneCallback callback, int times) {
    for (int i = 0; i < times; ++i) callback.OnCallback(i);
    return times;
  }

  public static double Unsupported(double value) {
    return value;
  }

  public static void Fail(String message) {
    throw new IllegalStateException(message);
  }
}
