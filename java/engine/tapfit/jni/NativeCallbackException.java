package tapfit.jni;

/** A native receiver failed; its C++ exception ends here instead of unwinding through Java. */
public final class NativeCallbackException extends RuntimeException {
  private static final long serialVersionUID = 1L;

  public NativeCallbackException(String message) {
    super(message);
  }
}
