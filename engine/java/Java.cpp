/*
 * Builds the JNI signature and the readable form of a call from its argument list, and passes
 * calls to whichever Side was constructed last. With no current Side, the reply is an unanswered
 * one rather than an error.
 */
#include "engine/java/Java.h"

#include <fmt/format.h>

namespace engine::java {
namespace {

/// By `Type`, which lists the alternatives of `Value` in their order.
constexpr const char* kTypeCodes[] = {"V", "Z", "I", "D", "Ljava/lang/String;"};

Side* currentSide = nullptr;

std::string literal(std::monostate) { return "null"; }
// Text inside the quotes is not escaped.
std::string literal(const std::string& text) { return '"' + text + '"'; }
std::string literal(auto number) { return fmt::to_string(number); }

}  // namespace

std::string Call::signature() const {
  std::string text = "(";
  for (const Value& argument : arguments) text += kTypeCodes[argument.index()];
  return text + ")" + kTypeCodes[static_cast<int>(resultType)];
}

std::string Call::describe() const {
  std::vector<std::string> words;
  for (const Value& argument : arguments) words.push_back(std::visit([](const auto& value) { return literal(value); }, argument));
  return fmt::format("{}({})", method, fmt::join(words, ", "));
}

Side::Side() { currentSide = this; }

Side::~Side() {
  // A later Side may have taken over already, and ending this one must leave it in place.
  if (currentSide == this) currentSide = nullptr;
}

Reply call(const Call& call) { return currentSide ? currentSide->answer(call) : Reply::unanswered(call); }

}  // namespace engine::java
