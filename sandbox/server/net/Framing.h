#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "sandbox.pb.h"

/// The wire form of a frame: its command and its body's length as little-endian words, then the body.
namespace sandbox {

/// The longest body that the client accepts. The sandbox takes no longer one from a player either, and sends none.
inline constexpr std::size_t kLongestBody = 51'199;

struct FrameHeader {
  std::int32_t command;
  std::int32_t length;
};

inline std::string encodeFrame(int command, const std::string& body) {
  const FrameHeader header{command, static_cast<std::int32_t>(body.size())};
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) + body;
}

enum class Decoded { Whole, Incomplete, Invalid };

/// Takes the next frame off the front of `bytes`, if it has all arrived. What is left is shorter than a header and the longest
/// body.
inline Decoded decodeFrame(std::string& bytes, Frame& frame, std::size_t longestBody = kLongestBody) {
  FrameHeader header;
  if (bytes.size() < sizeof header) return Decoded::Incomplete;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.length < 0 || static_cast<std::size_t>(header.length) > longestBody) return Decoded::Invalid;
  if (bytes.size() < sizeof header + header.length) return Decoded::Incomplete;

  frame.set_command(header.command);
  frame.set_body(bytes.substr(sizeof header, header.length));
  bytes.erase(0, sizeof header + header.length);
  return Decoded::Whole;
}

}  // namespace sandbox
