package com.brimvo.tessan;

/** An activity that lacks most methods, and whose others misbehave. */
public final class Tessan {
  public static Object rtnActivity() {
    return new Tessan();
  }

  public String getAndroidId() {
    return null;
  }

  public int get_anySdkPlatform() {
    throw new IllegalStateException("thrown on purpose");
  }

  /** Not the signature that the game asks for. */
  public void ShowPay(int price) {
    Journal.note("ShowPay", price);
  }
}
