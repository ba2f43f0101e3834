/*
 * Carries out calls through JNI on the thread that asks. An answer opens a local reference frame,
 * finds the class, the instance if one is wanted and the method, converts the arguments, invokes,
 * and copies the result into a C++ value before the frame closes. Exceptions are cleared on the
 * way, since a pending one would forbid the JNI calls that follow. Texts are converted at the end
 * of the file, with malformed input replaced in both directions.
 */
#include "engine/java/VirtualMachine.h"

#include <utf8.h>

namespace engine::java {
namespace {

/// Beside the arguments, a call refers to the class, the instance and the result.
constexpr int kReferencesPerCall = 3;

/// A failed look-up leaves an exception pending, under which no further call is allowed.
template <class Handle>
Handle lookedUp(JNIEnv* env, Handle handle) {
  env->ExceptionClear();
  return handle;
}

bool threw(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

// Java strings may hold unpaired surrogates, on which the checked conversion to UTF-8 would throw.
// A well-formed pair is skipped as a whole; a half without its partner becomes U+FFFD.
void replaceLoneSurrogates(std::u16string& units) {
  const auto isLead = [](char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
  const auto isTrail = [](char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
  for (size_t at = 0; at < units.size(); ++at) {
    // For the last unit this reads the string's terminating zero, which is no trail, so a lead at
    // the very end counts as lone.
    if (isLead(units[at]) && isTrail(units[at + 1])) {
      ++at;
    } else if (isLead(units[at]) || isTrail(units[at])) {
      units[at] = u'\uFFFD';
    }
  }
}

jobject fetchInstance(JNIEnv* env, jclass type, const std::string& getter) {
  // The return type is part of the look-up, so the getter has to be declared as returning Object;
  // one declared with its own class is not found.
  const jmethodID method = lookedUp(env, env->GetStaticMethodID(type, getter.c_str(), "()Ljava/lang/Object;"));
  if (!method) return nullptr;
  const jobject instance = env->CallStaticObjectMethod(type, method);
  // The exception is dealt with first, because IsInstanceOf may not run while one is pending. The
  // type check matters because the method is later looked up in this class and called on this
  // object.
  return !threw(env) && instance && env->IsInstanceOf(instance, type) ? instance : nullptr;
}

jvalue toArgument(JNIEnv* env, const Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
  if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
  if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
  const auto* text = std::get_if<std::string>(&value);
  // The empty alternative is passed as a null reference.
  return {.l = text ? toJava(env, *text) : nullptr};
}

/// Static without an `instance`.
Value invoke(JNIEnv* env, jclass type, jobject instance, jmethodID method, Type resultType, const jvalue* arguments) {
  const auto dispatch = [&](auto onInstance, auto onClass) {
    return instance ? (env->*onInstance)(instance, method, arguments) : (env->*onClass)(type, method, arguments);
  };
  switch (resultType) {
    case Type::Void: dispatch(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA); return {};
    case Type::Boolean: return dispatch(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
    case Type::Int: return dispatch(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
    case Type::Double: return dispatch(&JNIEnv::CallDoubleMethodA, &JNIEnv::CallStaticDoubleMethodA);
    case Type::Text: break;
  }
  const jobject text = dispatch(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
  // An exception is left pending here for the caller to print and clear, but it must keep toText
  // from making JNI calls.
  return env->ExceptionCheck() || !text ? Value() : toText(env, static_cast<jstring>(text));
}

Reply perform(JNIEnv* env, const Call& call) {
  const bool isStatic = call.instanceGetter.empty();
  const jclass type = lookedUp(env, env->FindClass(call.className.c_str()));
  if (!type) return Reply::unanswered(call);
  const jobject instance = isStatic ? nullptr : fetchInstance(env, type, call.instanceGetter);
  if (!isStatic && !instance) return {Reply::NoInstance};

  const auto find = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
  const jmethodID method = lookedUp(env, (env->*find)(type, call.method.c_str(), call.signature().c_str()));
  if (!method) return {Reply::NoMethod};

  std::vector<jvalue> arguments;
  for (const Value& argument : call.arguments) arguments.push_back(toArgument(env, argument));
  const Value result = invoke(env, type, instance, method, call.resultType, arguments.data());
  // A method that threw still counts as called; only its value is dropped, so valueOr gives the
  // fallback.
  return {Reply::Called, threw(env) ? Value() : result};
}

}  // namespace

JNIEnv* VirtualMachine::environment() const {
  void* env = nullptr;
  return m_machine->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

Reply VirtualMachine::answer(const Call& call) {
  JNIEnv* env = environment();
  if (!env) return Reply::unanswered(call);
  // One frame of the game can make any number of calls before it returns to Java, so each frees its own references.
  if (lookedUp(env, env->PushLocalFrame(kReferencesPerCall + std::ssize(call.arguments))) != JNI_OK)
    return Reply::unanswered(call);
  Reply reply = perform(env, call);
  // The reply holds only C++ values by now, so the class, instance, argument and result references
  // can all go.
  env->PopLocalFrame(nullptr);
  return reply;
}

// JNI's own UTF-8 differs from ours beyond the basic plane, where nicknames keep their emoji, so texts cross as UTF-16.

std::string toText(JNIEnv* env, jstring string) {
  if (!string) return {};
  // The length counts UTF-16 units, so an emoji beyond the basic plane takes two.
  std::u16string units(env->GetStringLength(string), u'\0');
  env->GetStringRegion(string, 0, std::ssize(units), reinterpret_cast<jchar*>(units.data()));
  replaceLoneSurrogates(units);
  return utf8::utf16to8(units);
}

jstring toJava(JNIEnv* env, std::string_view text) {
  // Invalid bytes are replaced first, because utf8to16 throws on them.
  const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), std::ssize(units));
}

}  // namespace engine::java
