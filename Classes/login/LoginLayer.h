#pragma once

#include <array>

#include "shell/QorLayer.h"
#include "ui/Window.h"

/// The pop-up for the game's own accounts. Every build so far logs in through a channel, so no screen opens it and its buttons
/// only log. Its parent owns it.
class LoginLayer : public QorLayer {
public:
  enum LoginViewType { kLoginView, kRegisterView, kAccountListView, kViewCount };

  bool init() override;
  /// Only the first view has anything in it, so it stays.
  void gotoView(LoginViewType) {}

private:
  LifetimeLog m_lifetime{"LoginLayer"};
  std::array<QorLayer*, kViewCount> m_views = {};
};
