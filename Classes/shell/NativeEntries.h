#pragma once

#include <jni.h>

// What the application's Java code calls, after `JNI_OnLoad` and always on the renderer's thread.

extern "C" {

/// The drawing surface was made, for the first time or anew.
JNIEXPORT void JNICALL Java_com_brimvo_tessan_Renderer_nativeInit(JNIEnv*, jobject, jint width, jint height);

JNIEXPORT void JNICALL Java_com_zqv_qel_Tolvi_OnLoginSuccess(JNIEnv* env, jobject, jstring name, jstring userId,
                                                             jstring sessionId, jstring ext1);
JNIEXPORT void JNICALL Java_com_zqv_qel_Tolvi_OnPaySuccess(JNIEnv* env, jobject, jstring text1, jstring text2, jstring orderId,
                                                           jint amount);
JNIEXPORT void JNICALL Java_com_zqv_qel_Tolvi_ReLogin(JNIEnv*, jobject);

JNIEXPORT void JNICALL Java_com_brimvo_tessan_VideoView_videoFinishCallback(JNIEnv*, jclass);
}

/// The content server's "cdn_path" answer as a new Java string; null without a virtual machine.
jstring SDKCenter_OnGetUrl();
