#pragma once

#include <optional>

#include "desktop/JavaStandIn.h"
#include "tests/harness/Stage.h"
#include "tests/harness/game/PlayerSetup.h"
#include "tests/harness/game/SandboxServer.h"

/// The real client against the real sandbox server, both on the stepped clock. What the client sends in one frame is answered
/// in the next.
class Game : public Stage {
public:
  static constexpr const char* kAccount = "Robin";

  Game();
  /// Against a sandbox started with these options too, such as "--cheats".
  explicit Game(std::vector<std::string> serverOptions);
  /// Against a sandbox that another process started, when `sharedServer` is given.
  Game(std::vector<std::string> serverOptions, const std::optional<SandboxServer::Shared>& sharedServer);
  ~Game() override;

  /// Gives the account a role, starts the game and logs in: up to the hub, or to the opening battle.
  void start(const PlayerSetup& player, engine::Size screen = {960, 640});

  /// The three steps of `start`. `launch` ends the game first if it is running, and stops at the first frame. On the channel
  /// without an SDK the role goes to the device's own account, whatever the name.
  void createRole(const PlayerSetup& player, const std::string& account = kAccount);
  void launch(engine::Size screen = {960, 640});
  /// The content server of the launches that follow, in place of the sandbox's own.
  void setContentServer(std::string url) { m_contentUrl = std::move(url); }
  /// The distribution channel of the launches that follow, in place of the package's own.
  void setChannel(int channel) { m_channel = channel; }
  /// Where the server keeps the player who logs in: the channel's account, or on the channel without an SDK the account of
  /// the number that the client keeps. Empty when the device has none yet.
  std::string account(const std::string& channelAccount = kAccount) const;
  /// From the title or the login scene, once the channel has logged in, through the start button.
  void logIn();
  void quit();

  /// Drags the town until a building stands in the middle. It is named by its panel in "mainUI.json": "Panel_mx" leads to the
  /// stages, "Panel_hhyl" to the dungeons and the tower.
  void turnTownTo(const char* building);
  void tapBuilding(const char* building);

  void goToBackground();
  void returnToForeground();
  /// Moves the wall clock, the server's too, without running the frames in between.
  void skipTime(std::int64_t seconds);
  bool isWaiting() const;
  /// The text of the topmost message dialog; empty when none is open.
  std::string dialogText() const;
  /// Its title, which the player never sees but the game keeps.
  std::string dialogTitle() const;
  /// Tap the dialog's buttons.
  void confirm();
  void cancel();

  SandboxServer& server() { return m_server; }
  JavaStandIn& java() { return *m_java; }
  /// The commands that have reached the server since the login, or since `forgetSent`.
  std::vector<int> sent();
  void forgetSent() { m_server.forgetReceived(); }
  /// The body of the latest of them with this command.
  template <class Request>
  std::optional<Request> lastSent(int command) {
    std::optional<Request> request;
    for (const sandbox::Frame& frame : m_server.received()) {
      if (frame.command() == command) request.emplace().ParsePartialFromString(frame.body());
    }
    return request;
  }

  /// The law that every play-through ends on: a fresh login shows the same player as the client holds now.
  /// It restarts the game to find out, and leaves it in the hub.
  void expectFreshLoginAgrees();

protected:
  void awaitOutsideWorld() override;

private:
  SandboxServer m_server;
  std::optional<JavaStandIn> m_java;
  std::string m_contentUrl;
  std::optional<int> m_channel;
  std::int64_t m_serverTime = kStartTime;
  bool m_serverClockRuns = true;
};
