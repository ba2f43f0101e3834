/*
 * Receives the chat SDK's calls from Java and passes them to `GameChatPlus`, turning Java strings
 * into C++ text on the way. The names follow the JNI pattern of package, class and method, by
 * which Java finds them.
 */
#include "Chat/ChatSdkEntries.h"

#include "Chat/GameChatPlus.h"
#include "engine/java/VirtualMachine.h"

using engine::java::toText;

void Java_com_wrox_gamedemo_AppActivity_callbackChat(JNIEnv*, jobject) { GameChatPlus::getInstance()->onChatViewCallBack(); }

void Java_com_wrox_gamedemo_AppActivity_callbackLianhua(JNIEnv* env, jobject, jstring text) {
  GameChatPlus::getInstance()->onLianhuaCallBack(toText(env, text));
}

void Java_com_wrox_gamedemo_AppActivity_callbackRecharge(JNIEnv* env, jobject, jstring text) {
  GameChatPlus::getInstance()->onRechargeCallBack(toText(env, text));
}
