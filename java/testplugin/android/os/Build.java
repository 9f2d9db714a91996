package android.os;

/** The device facts the bridge reads, as a desktop would give them. */
public final class Build {
  private Build() {}

  public static final class VERSION {
    public static final String RELEASE = "13";

    private VERSION() {}
  }
}
