package com.zqv.qel;

import com.brimvo.tessan.Journal;

/** A channel that works, and answers every login and payment at once. */
public final class Tolvi {
  private static final Tolvi activity = new Tolvi();

  public static Object rtnActivity() {
    return activity;
  }

  public static boolean isWifi() {
    return true;
  }

  public native void OnLoginSuccess(String name, String userId, String sessionId, String ext1);

  public native void OnPaySuccess(String text1, String text2, String orderId, int amount);

  public native void ReLogin();

  public void ShowpemzoLogin() {
    OnLoginSuccess("Zo\u00eb \ud83d\udc09", "half\ud83d", "session", null);
  }

  public void onLogOut() {
    ReLogin();
  }

  public void ShowPay(
      int price, String name, String desc, String product, String server, String order, String user, int a, int b, int c) {
    Journal.note("ShowPay", price, name, desc, product, server, user, a, b, c);
    OnPaySuccess("first", "second", "paid-" + product, price);
  }

  public void player(String nickname, int id, int sex, String kind, String level, String server, String extra) {
    Journal.note("player", nickname, nickname.codePointCount(0, nickname.length()), id, sex, kind, level, server, extra);
  }

  public String getAndroidId() {
    return "device-7";
  }

  public int get_anySdkPlatform() {
    return -42;
  }
}
