/*
 * Receives the calls from Java and hands them to the launch, login, payment and video code. Java
 * strings are turned into native text here, so the functions behind these entries need no JNI
 * environment. The virtual machine is stored when the library loads, for the one function that has
 * to find an environment by itself.
 */
#include "shell/NativeEntries.h"

#include <optional>

#include "data/GlobalSDK.h"
#include "engine/core/Log.h"
#include "engine/java/VirtualMachine.h"
#include "login/IntroVideo.h"
#include "shell/Launch.h"
#include "shell/SDKCallbacks.h"

using engine::java::toText;

namespace {

std::optional<engine::java::VirtualMachine> virtualMachine;

}  // namespace

// The analytics kit reaches Java through the engine, so this serves both.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
  // Java runs this while loading the library, before it can call the entries below.
  virtualMachine.emplace(machine);
  return JNI_VERSION_1_4;
}

void Java_com_brimvo_tessan_Renderer_nativeInit(JNIEnv*, jobject, jint width, jint height) { startRenderer(width, height); }

void Java_com_zqv_qel_Tolvi_OnLoginSuccess(JNIEnv* env, jobject, jstring name, jstring userId, jstring sessionId, jstring ext1) {
  SDKCenter_OnLoginSuccess(toText(env, name), toText(env, userId), toText(env, sessionId), toText(env, ext1));
}

void Java_com_zqv_qel_Tolvi_OnPaySuccess(JNIEnv* env, jobject, jstring text1, jstring text2, jstring orderId, jint amount) {
  SDKCenter_OnPaySuccess(toText(env, text1), toText(env, text2), toText(env, orderId), amount);
}

void Java_com_zqv_qel_Tolvi_ReLogin(JNIEnv*, jobject) {
  engine::log("re login");
  SDKCenter_ReLogin();
}

void Java_com_brimvo_tessan_VideoView_videoFinishCallback(JNIEnv*, jclass) { tempObj::AddToNext(); }

jstring SDKCenter_OnGetUrl() {
  // No environment is passed in here, so it comes from the stored machine. Either one may be
  // missing, and the result is then null.
  JNIEnv* env = virtualMachine ? virtualMachine->environment() : nullptr;
  return env ? engine::java::toJava(env, GlobalSDK::GetInstance()->strCdnPath) : nullptr;
}
