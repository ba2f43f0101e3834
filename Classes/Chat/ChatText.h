#pragma once

#include "data/GlobalChat.h"
#include "engine/ui/Button.h"

/// One line of the chat window: the sender's avatar, level and name over the text. A shared replay's line is a link that opens
/// the replay's card. The chat window's list owns it.
class ChatText : public engine::Button {
public:
  static ChatText* create() { return engine::create<ChatText>(); }

  /// Lays the line out in its short or its long form, by the length of the text.
  void SetData(const ChatMessage& message);
  const ChatMessage& message() const { return m_message; }

private:
  void ReplayerTouch();

  ChatMessage m_message;
};
