package com.brimvo.tessan;

public final class Renderer {
  public static native void nativeInit(int width, int height);
}
