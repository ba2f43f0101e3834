#pragma once

#include <mutex>
#include <optional>
#include <queue>

/// Carries messages from a worker to the main thread, first in, first out. Its owner joins the worker before destroying it.
template <class Message>
class Mailbox {
public:
  void post(Message message) {
    const std::lock_guard lock(m_mutex);
    m_messages.push(std::move(message));
  }

  std::optional<Message> take() {
    const std::lock_guard lock(m_mutex);
    if (m_messages.empty()) return std::nullopt;
    Message message = std::move(m_messages.front());
    m_messages.pop();
    return message;
  }

private:
  std::mutex m_mutex;
  std::queue<Message> m_messages;
};
