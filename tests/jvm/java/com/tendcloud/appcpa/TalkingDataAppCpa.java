package com.tendcloud.appcpa;

import com.brimvo.tessan.Journal;

public final class TalkingDataAppCpa {
  public static void onPay(String account, String order, int amount, String currency) {
    Journal.note("onPay", account, order, amount, currency);
  }
}
