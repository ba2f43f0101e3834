#pragma once

#include <jni.h>

// What the outside chat SDK calls back, on a thread of its own.

extern "C" {

JNIEXPORT void JNICALL Java_com_wrox_gamedemo_AppActivity_callbackChat(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_wrox_gamedemo_AppActivity_callbackLianhua(JNIEnv* env, jobject, jstring text);
JNIEXPORT void JNICALL Java_com_wrox_gamedemo_AppActivity_callbackRecharge(JNIEnv* env, jobject, jstring text);
}
