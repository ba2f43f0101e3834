package com.brimvo.tessan;

/** An activity that has not been created yet. */
public final class Channel3 {
  public static Object rtnActivity() {
    return null;
  }

  public String getAndroidId() {
    return "never asked";
  }
}
