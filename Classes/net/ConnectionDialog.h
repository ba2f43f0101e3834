#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}
class MsgPool;

// The message dialog as the connections use it. They speak up while the spinner is swallowing every touch, so their dialogs
// stand above it and are served ahead of it. A callback is given the button's tag.

inline constexpr int kConfirmButton = 1;

/// The text of a language key, with one button.
engine::Node* tellAboutConnection(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key);
/// The same with confirm and cancel.
engine::Node* askAboutConnection(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key);
/// One button, ahead even of the two above: the server hangs up next, and reconnecting must not be on offer.
void tellAboutKickOff(MsgPool* pool, void (MsgPool::*callback)(int), std::string_view key);

/// A text as it stands, under the usual title.
void tellAboutAccountServer(const std::string& text);
