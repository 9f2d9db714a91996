package tapfit.testplugin;

import java.io.FileOutputStream;
import java.io.IOException;
import java.lang.reflect.Proxy;
import java.nio.charset.StandardCharsets;
import java.util.IdentityHashMap;

/**
 * The calls the test plug-in receives, one JSON line each, in the bridge trace's form:
 * {"class":...,"method":...,"args":[...]}, a proxy as {"proxy":N} numbered from 1 in the order the
 * trace first meets it, a secret as "***". Strings are escaped as the engine's JSON writer escapes
 * them, so the same calls give the same bytes on both runtimes.
 */
public final class Trace {
  private static final StackWalker WALKER = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE);
  private static volatile FileOutputStream out;
  private static final IdentityHashMap<Object, Integer> proxies = new IdentityHashMap<>();

  private Trace() {}

  /** An argument no trace may show. */
  public static final class Secret {
    final String value;

    private Secret(String value) {
      this.value = value;
    }
  }

  public static Object secret(String value) {
    return value == null ? null : new Secret(value);
  }

  /** Starts a trace appended to `path`; proxies are numbered afresh. */
  public static synchronized void Start(String path) throws IOException {
    Stop();
    out = new FileOutputStream(path, true);
  }

  public static synchronized void Stop() throws IOException {
    if (out != null) out.close();
    out = null;
    proxies.clear();
  }

  /** Records a call of the calling method of the calling class with its arguments in order. */
  public static void call(Object... args) {
    if (out == null) return;
    StackWalker.StackFrame caller = WALKER.walk(frames -> frames.skip(1).findFirst()).orElseThrow();
    write(caller.getDeclaringClass().getName(), caller.getMethodName(), args);
  }

  private static synchronized void write(String className, String method, Object[] args) {
    if (out == null) return;
    StringBuilder line = new StringBuilder();
    line.append("{\"class\":");
    quote(line, className);
    line.append(",\"method\":");
    quote(line, method);
    line.append(",\"args\":[");
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(',');
      value(line, args[i]);
    }
    line.append("]}\n");
    try {
      out.write(line.toString().getBytes(StandardCharsets.US_ASCII));
      out.flush();
    } catch (IOException error) {
      throw new IllegalStateException("the trace could not be written", error);
    }
  }

  private static void value(StringBuilder line, Object value) {
    if (value == null) {
      line.append("null");
    } else if (value instanceof Secret) {
      line.append("\"***\"");
    } else if (value instanceof String) {
      quote(line, (String) value);
    } else if (value instanceof Boolean || value instanceof Integer || value instanceof Long) {
      line.append(value);
    } else if (value instanceof String[]) {
      String[] items = (String[]) value;
      line.append('[');
      for (int i = 0; i < items.length; ++i) {
        if (i > 0) line.append(',');
        value(line, items[i]);
      }
      line.append(']');
    } else if (Proxy.isProxyClass(value.getClass())) {
      Integer number = proxies.get(value);
      if (number == null) {
        number = proxies.size() + 1;
        proxies.put(value, number);
      }
      line.append("{\"proxy\":").append(number).append('}');
    } else {
      throw new IllegalArgumentException("no trace form for " + value.getClass().getName());
    }
  }

  private static final char[] HEX = "0123456789abcdef".toCharArray();

  /** By UTF-16 unit: \" \\ \b \f \n \r \t, every other unit below 32 or above 126 as a \\u escape. */
  static void quote(StringBuilder line, String text) {
    line.append('"');
    for (int i = 0; i < text.length(); ++i) {
      char c = text.charAt(i);
      switch (c) {
        case '"':
          line.append("\\\"");
          break;
        case '\\':
          line.append("\\\\");
          break;
        case '\b':
          line.append("\\b");
          break;
        case '\f':
          line.append("\\f");
          break;
        case '\n':
          line.append("\\n");
          break;
        case '\r':
          line.append("\\r");
          break;
        case '\t':
          line.append("\\t");
          break;
        default:
          if (c < 32 || c > 126) {
            line.append("\\u").append(HEX[(c >> 12) & 0xF]).append(HEX[(c >> 8) & 0xF]);
            line.append(HEX[(c >> 4) & 0xF]).append(HEX[c & 0xF]);
          } else {
            line.append(c);
          }
      }
    }
    line.append('"');
  }
}
