package com.brimvo.tessan;

import java.util.Arrays;

/** Keeps the calls that the test classes receive, and loads the library as an application would. */
public final class Journal {
  private static final StringBuilder entries = new StringBuilder();

  public static void load(String library) {
    System.load(library);
  }

  public static void note(Object... words) {
    entries.append(Arrays.toString(words));
  }

  /** Returns the entries and forgets them. */
  public static String take() {
    String taken = entries.toString();
    entries.setLength(0);
    return taken;
  }
}
