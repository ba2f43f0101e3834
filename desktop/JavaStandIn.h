#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/java/Java.h"

/// The Java side of a machine without one: a channel that logs one account in without asking, and takes payments through the
/// sandbox server; the outside chat's view only says that it is not here. Like a real channel it answers in a later frame.
/// The host owns it, and it serves for as long as it lives.
class JavaStandIn : public engine::Ref, public engine::java::Side {
public:
  /// The account server of the sandbox takes any session.
  static constexpr const char* kSessionId = "desktop-session";
  static constexpr const char* kDeviceId = "desktop";

  JavaStandIn(std::string account, std::string contentUrl);

  /// For the next login.
  void setAccount(std::string account) { m_account = std::move(account); }
  /// The latest calls, oldest first.
  const std::vector<engine::java::Call>& calls() const { return m_calls; }
  void forgetCalls() { m_calls.clear(); }

  engine::java::Reply answer(const engine::java::Call& call) override;

private:
  static constexpr std::size_t kCallsKept = 200;

  void logInWhenReady(float);
  void askForLogin(float);
  void finishVideo(float);
  void showOutsideChat(float);
  void pay(const engine::java::Call& showPay);

  std::string m_account;
  std::string m_contentUrl;
  std::vector<engine::java::Call> m_calls;
};
