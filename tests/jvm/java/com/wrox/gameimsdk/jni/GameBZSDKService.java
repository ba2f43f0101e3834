package com.wrox.gameimsdk.jni;

import com.brimvo.tessan.Journal;

/** The outside chat's service class, with every static method that the game calls, each under the signature it is called by. */
public final class GameBZSDKService {
  public static void unInitWBZPlus() {
    Journal.note("unInitWBZPlus");
  }

  public static void initChatParms(String nation, String guild, String ingots, String icon, boolean test) {
    Journal.note("initChatParms", nation, guild, ingots, icon, test);
  }

  public static void initWBZPlus(
      int kind,
      int server,
      int zone,
      String account,
      String player,
      String name,
      String passCode,
      boolean first,
      boolean second,
      int third,
      int guild,
      int fourth) {
    Journal.note("initWBZPlus", kind, server, zone, account, player, name, passCode, first, second, third, guild, fourth);
  }

  public static void showWBZPlus() {
    Journal.note("showWBZPlus");
  }

  public static void showWBZLoudSpeaker(int width) {
    Journal.note("showWBZLoudSpeaker", width);
  }

  public static void destroyWBZLoudSpeaker() {
    Journal.note("destroyWBZLoudSpeaker");
  }

  public static void showRefine(String json, String kind) {
    Journal.note("showRefine", json.startsWith("{"), kind);
  }

  public static void noticeFlashMoney() {
    Journal.note("noticeFlashMoney");
  }

  public static void showUserInfo() {
    Journal.note("showUserInfo");
  }

  public static String getSDKVersion() {
    return "2.4.1";
  }
}
