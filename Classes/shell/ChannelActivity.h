#pragma once

#include <initializer_list>

#include "engine/java/Java.h"

/// The running build's Java activity, as the SDK functions reach it.
namespace channel {

/// Whether `Config::getSDK_platform` is one of these.
bool isOneOf(std::initializer_list<int> platforms);

/// Fetches the activity anew and calls one of its methods. A failed look-up is logged.
engine::java::Reply ask(const char* method, engine::java::Type resultType, std::vector<engine::java::Value> arguments = {});

/// The same for a method without a result.
template <class... Args>
engine::java::Reply tell(const char* method, const Args&... args) {
  return ask(method, engine::java::Type::Void, {engine::java::toValue(args)...});
}

}  // namespace channel
