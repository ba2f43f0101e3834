#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/java/Java.h"

namespace engine::java {

/// The Java side of a process that has a virtual machine, reached through JNI. The library's load hook owns it.
/// An exception that a method throws is printed and cleared, and the call then has no result.
class VirtualMachine : public Side {
public:
  explicit VirtualMachine(JavaVM* machine) : m_machine(machine) {}

  Reply answer(const Call& call) override;
  /// The calling thread's; null for one that the machine does not know.
  JNIEnv* environment() const;

private:
  JavaVM* m_machine;
};

/// UTF-8; a null string gives an empty text.
std::string toText(JNIEnv* env, jstring string);
/// A new local reference. Malformed UTF-8 becomes replacement characters.
jstring toJava(JNIEnv* env, std::string_view text);

}  // namespace engine::java
