package com.brimvo.tessan;

public final class Analytics {
  public static void onReward(double amount, String reason) {
    Journal.note("onReward", amount, reason);
  }
}
