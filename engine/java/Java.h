#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Calls into the application's Java code. Main thread only.
namespace engine::java {

/// An argument or a result. The empty alternative is "void", or a null text.
using Value = std::variant<std::monostate, bool, int, double, std::string>;

enum class Type { Void, Boolean, Int, Double, Text };

struct Call {
  std::string className;  ///< With slashes.
  std::string method;
  std::vector<Value> arguments = {};
  Type resultType = Type::Void;
  /// The static method of the class that returns the object to call. Without one the call is static.
  std::string instanceGetter = {};

  /// As JNI spells it, such as "(ILjava/lang/String;)V".
  std::string signature() const;
  /// As it would be written in Java, such as `use("17", 1, 0)`.
  std::string describe() const;
};

struct Reply {
  enum Outcome { Called, NoInstance, NoMethod };

  Outcome outcome = Called;
  Value value = {};

  /// The reply when even the class is out of reach.
  static Reply unanswered(const Call& call) { return {call.instanceGetter.empty() ? NoMethod : NoInstance}; }

  bool wasCalled() const { return outcome == Called; }
  template <class T>
  T valueOr(T fallback) const {
    const T* held = std::get_if<T>(&value);
    return held ? *held : fallback;
  }
};

/// Whoever answers the calls: a virtual machine, or a stand-in where there is none. The host owns it, and it answers from its
/// construction until its end or until a later one is made.
class Side {
public:
  Side();
  Side(const Side&) = delete;
  Side& operator=(const Side&) = delete;
  virtual ~Side();

  virtual Reply answer(const Call& call) = 0;
};

/// Logs nothing: the caller knows what a missing method means. Without a `Side` every method is missing.
Reply call(const Call& call);

inline Value toValue(bool flag) { return flag; }
inline Value toValue(int number) { return number; }
inline Value toValue(double number) { return number; }
inline Value toValue(std::string_view text) { return std::string(text); }
inline Value toValue(const char* text) { return std::string(text); }

/// Calls a static method without a result, whose signature follows from the arguments. False when there is no such method.
template <class... Args>
bool callStatic(const char* className, const char* method, const Args&... args) {
  return call({className, method, {toValue(args)...}}).wasCalled();
}

}  // namespace engine::java
