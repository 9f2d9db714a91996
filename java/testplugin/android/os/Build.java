package android.os;

/** The device facts the bridge reads, as the desktop gives them. */
public final class Build {
  private Build() {}

  public static final class VERSION {
    /** The system's release, as the desktop plug-in reports it: the kernel's, on Linux. */
    public static final String RELEASE = System.getProperty("os.version");

    private VERSION() {}
  }
}
