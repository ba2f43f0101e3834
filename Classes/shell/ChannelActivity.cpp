/*
 * Tests the build's platform number and calls methods on its Java activity. Failures are only
 * logged; the reply goes back to the caller either way, who has to check its outcome before
 * relying on a result.
 */
#include "shell/ChannelActivity.h"

#include <algorithm>

#include "data/Config.h"
#include "engine/core/Log.h"
#include "shell/SDKCenter.h"

namespace java = engine::java;

bool channel::isOneOf(std::initializer_list<int> platforms) {
  return std::ranges::count(platforms, Config::getInstence()->getSDK_platform()) > 0;
}

java::Reply channel::ask(const char* method, java::Type resultType, std::vector<java::Value> arguments) {
  const java::Call call{GetJavaClassName(), method, std::move(arguments), resultType, "rtnActivity"};
  java::Reply reply = java::call(call);
  if (reply.outcome == java::Reply::NoInstance) engine::log("%s gives no activity", call.className.c_str());
  if (!reply.wasCalled()) engine::log("%s,not find method in java", method);
  return reply;
}
