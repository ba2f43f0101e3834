#include "engine/java/Java.h"

namespace engine::java {
namespace {

/// By `Type`, which lists the alternatives of `Value` in their order.
constexpr const char* kTypeCodes[] = {"V", "Z", "I", "D", "Ljava/lang/String;"};

Side* currentSide = nullptr;

}  // namespace

std::string Call::signature() const {
  std::string text = "(";
  for (const Value& argument : arguments) text += kTypeCodes[argument.index()];
  return text + ")" + kTypeCodes[static_cast<int>(resultType)];
}

Side::Side() { currentSide = this; }

Side::~Side() {
  if (currentSide == this) currentSide = nullptr;
}

Reply call(const Call& call) { return currentSide ? currentSide->answer(call) : Reply::unanswered(call); }

}  // namespace engine::java
