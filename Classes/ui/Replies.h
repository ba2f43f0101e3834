#pragma once

#include <vector>

#include "net/MsgPool.h"

/// The replies that a window waits for while it is open, in one list. Each `on` registers a handler for a command with the
/// message pool, and the list unregisters every one of them when it is destroyed, so a window that holds it as a member
/// leaves no callback behind:
///
///     Replies m_replies{this};
///     ...
///     m_replies.on(game_cmd::SBuyItem, &CCShopLayer::OnSBuyItem).on(game_cmd::SRefreshShop, &CCShopLayer::OnSRefreshShop);
///
/// The pool holds the window weakly, as it does every target, and a command has one callback: a later `on` for a command
/// replaces the earlier one, whoever made it.
class Replies {
public:
  explicit Replies(engine::Ref* window) : m_window(window) {}
  Replies(const Replies&) = delete;
  Replies& operator=(const Replies&) = delete;
  ~Replies() { clear(); }

  Replies& on(game_cmd::GameCmd cmd, MsgPool::Handler handler);
  /// A member of the window that holds the list.
  template <class Window>
  Replies& on(game_cmd::GameCmd cmd, void (Window::*handler)(const char* data, int len)) {
    auto* window = static_cast<Window*>(m_window);
    return on(cmd, [window, handler](const char* data, int len) { (window->*handler)(data, len); });
  }

  /// Unregisters them all at once, for a window that stops listening before it goes. Another target's callback for one of
  /// these commands stays.
  void clear();

private:
  engine::Ref* m_window;
  std::vector<game_cmd::GameCmd> m_commands;
};
