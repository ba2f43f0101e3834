#pragma once

#include "data/GuildManger.h"
#include "engine/core/Log.h"
#include "net/msg/error_message.pb.h"

// What the guild window's files share: the store it shows, the log line of a refusal, and the place of a row in its lists.

inline GuildManger& guild() { return *GuildManger::getInstence(); }

inline void logRefusal(int ret) { engine::log("err msg:%s", err_msg::Result_Name(ret).c_str()); }

inline constexpr float kRowX = 235;
inline constexpr float kMemberStep = 56;
inline constexpr float kFirstRowY = 28;  // half a row below the top
