#pragma once

#include <optional>

namespace google::protobuf {
class Message;
}

/// Fills `reply` from the body of a received frame and logs it.
///
/// Servers leave fields out, required ones too, so a missing field simply reads as its default. Two things are failures: a
/// body that is not valid wire data, and one without its required `ret` or `result`, whose default of 0 would pass for
/// success. After a failure nothing in `reply` may be used.
[[nodiscard]] bool parseReply(google::protobuf::Message& reply, const char* body, int length);

/// The same, for a reply whose type is known:
///
///     const auto reply = parseReply<pro_shop::SBuyItem>(body, length);
///     if (!succeeded(reply)) return;
template <class Reply>
[[nodiscard]] std::optional<Reply> parseReply(const char* body, int length) {
  std::optional<Reply> reply(std::in_place);
  if (!parseReply(*reply, body, length)) reply.reset();
  return reply;
}

/// Whether a reply could be read and its `ret` is `err_msg::SUCCESS`. There is no such test for `result`, whose values are
/// each message's own.
template <class Reply>
[[nodiscard]] bool succeeded(const std::optional<Reply>& reply) {
  return reply && reply->ret() == 0;
}
