package com.wrox.gamedemo;

/** The application class that the outside chat calls back through. */
public final class AppActivity {
  public static native void callbackChat();

  public static native void callbackLianhua(String text);

  public static native void callbackRecharge(String text);

  /** The chat calls back from a thread of its own. */
  public static void callAllFromAnotherThread() throws InterruptedException {
    Thread thread =
        new Thread(
            () -> {
              callbackChat();
              callbackLianhua("{\"pet\":1}");
              callbackRecharge(null);
            });
    thread.start();
    thread.join();
  }
}
