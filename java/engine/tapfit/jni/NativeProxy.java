package tapfit.jni;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The Java side of a native proxy: a java.lang.reflect.Proxy for one interface whose calls go to native
 * code by method name and parameter list. The native side keeps its object alive through a handle until
 * the Cleaner reports that Java has collected the proxy.
 */
public final class NativeProxy implements InvocationHandler {
  private static final Cleaner CLEANER = Cleaner.create();
  private static final Object RELEASES = new Object();
  private static long released;

  /** Parameter codes and the result code of each interface method, worked out once. */
  private static final ConcurrentHashMap<Method, String> CODES = new ConcurrentHashMap<>();

  private final long handle;
  private final String interfaceName;

  private NativeProxy(long handle, String interfaceName) {
    this.handle = handle;
    this.interfaceName = interfaceName;
  }

  /** Called by native code. */
  static Object create(Class<?> type, long handle) {
    Object proxy =
        Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeProxy(handle, type.getName()));
    // The action holds the handle only: holding the proxy would keep it reachable for ever.
    CLEANER.register(proxy, () -> collected(handle));
    return proxy;
  }

  /** How many proxies have been released; waits up to a bound for `count` (for leak tests). */
  public static long awaitReleased(long count, int gcRounds) throws InterruptedException {
    synchronized (RELEASES) {
      for (int round = 0; released < count && round < gcRounds; ++round) {
        System.gc();
        RELEASES.wait(100);
      }
      return released;
    }
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] args) {
    if (method.getDeclaringClass() == Object.class) return objectMethod(proxy, method, args);
    String codes = CODES.computeIfAbsent(method, NativeProxy::codesOf);
    Object[] values = args == null ? new Object[0] : args.clone();
    Class<?>[] types = method.getParameterTypes();
    for (int i = 0; i < values.length; ++i) {
      if (!types[i].isInterface() || values[i] == null) continue;
      values[i] = handleOf(values[i]);
    }
    return call(handle, method.getName(), codes.substring(1), codes.charAt(0), values);
  }

  private Object objectMethod(Object proxy, Method method, Object[] args) {
    switch (method.getName()) {
      case "equals":
        return proxy == args[0];
      case "hashCode":
        return System.identityHashCode(proxy);
      default:
        return interfaceName + "@native" + handle;
    }
  }

  /** A proxy passed back to native code travels as its handle; only native proxies can. */
  private static Long handleOf(Object value) {
    if (Proxy.isProxyClass(value.getClass()) && Proxy.getInvocationHandler(value) instanceof NativeProxy) {
      return ((NativeProxy) Proxy.getInvocationHandler(value)).handle;
    }
    throw new IllegalArgumentException("only native proxies can be passed to native code: " + value);
  }

  /** The result code, then one code per parameter: Z I J S(tring) A (String[]) P (interface), ? other. */
  private static String codesOf(Method method) {
    StringBuilder codes = new StringBuilder();
    codes.append(method.getReturnType() == void.class ? 'V' : codeOf(method.getReturnType()));
    for (Class<?> type : method.getParameterTypes()) codes.append(codeOf(type));
    return codes.toString();
  }

  private static char codeOf(Class<?> type) {
    if (type == boolean.class) return 'Z';
    if (type == int.class) return 'I';
    if (type == long.class) return 'J';
    if (type == String.class) return 'S';
    if (type == String[].class) return 'A';
    if (type.isInterface()) return 'P';
    return '?';
  }

  private static native Object call(long handle, String method, String parameters, char result, Object[] args);

  private static native void release(long handle);

  private static void collected(long handle) {
    release(handle);
    synchronized (RELEASES) {
      ++released;
      RELEASES.notifyAll();
    }
  }
}
