package tapfit.testplugin;

/** A callback interface with a result, to test results crossing back. */
public interface IAnswer {
  int Answer(String question);
}
