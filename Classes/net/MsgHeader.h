#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

/// What precedes each body, in both directions and on both connections: two little-endian words.
struct MsgHeader {
  static constexpr int kSize = 8;

  std::int32_t command = 0;
  std::int32_t length = 0;  ///< Of the body alone.

  /// Reads `kSize` bytes.
  static MsgHeader decode(const char* bytes);
};

/// A header and its body, ready for one write.
std::string makeFrame(int command, std::string_view body);
/// A null message makes an empty body.
std::string makeFrame(int command, const google::protobuf::Message* message);
