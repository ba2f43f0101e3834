#include "tests/harness/game/Game.h"

#include <gtest/gtest.h>

#include <ctime>

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/LoginRules.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/Application.h"
#include "sandbox/server/game/DeviceAccounts.h"
#include "shell/Launch.h"
#include "shell/WaitingLayer.h"
#include "tests/harness/game/Caller.h"
#include "tests/harness/game/Holdings.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

Game::Game() : Game(std::vector<std::string>{}) {}

Game::Game(std::vector<std::string> serverOptions) : Game(std::move(serverOptions), std::nullopt) {}

Game::Game(std::vector<std::string> serverOptions, const std::optional<SandboxServer::Shared>& sharedServer)
    : m_server(kStartTime, std::move(serverOptions), sharedServer) {
  m_java.emplace(kAccount, m_server.contentUrl());
}

Game::~Game() { quit(); }

void Game::start(const PlayerSetup& player, Size screen) {
  createRole(player);
  launch(screen);
  logIn();
}

void Game::createRole(const PlayerSetup& setup, const std::string& channelAccount) {
  if (m_channel == kChannelWithoutSdk && account().empty()) {
    // The device's first login gives it its number, as the client's would.
    login::CLogin request;
    request.set_machine_info(JavaStandIn::kDeviceId);
    Caller caller(m_server, m_server.gamePort());
    settings().setInt("account_id", caller.ask<login::SLogin>(game_cmd::CLogin, request).account_id());
  }
  const std::string owner = account(channelAccount);
  sandbox::Player player = m_server.create(owner, setup.preset());
  setup.applyTo(player);
  m_server.store(owner, player);
}

std::string Game::account(const std::string& channelAccount) const {
  if (m_channel != kChannelWithoutSdk) return channelAccount;
  const int number = settings().getInt("account_id");
  return number != 0 ? sandbox::deviceAccount(number) : "";
}

void Game::launch(Size screen) {
  quit();
  files::setPackagePath(files::packagePath());
  // Before the launch, which reads it.
  if (m_channel) Config::getInstence()->setSDK_platform(*m_channel);
  Config::getInstence()->setContentServer(m_contentUrl.empty() ? m_server.contentUrl() : m_contentUrl);
  startRenderer(static_cast<int>(screen.width), static_cast<int>(screen.height));
  frame();
  // The program draws its first frame at once, which gives the loader's uploads their device: a test that goes on without
  // drawing would otherwise keep every picture that the title, the login and the town ready, decoded, until it draws.
  colorAt({1, 1});
}

void Game::quit() {
  endApplication();
  shutDownEngine();
}

void Game::logIn() {
  const auto isReady = [this] {
    return GlobalSDK::GetInstance()->nLoginState == kSdkVerified && !isWaiting() && canTap("Button_kaishi");
  };
  ASSERT_TRUE(advanceUntil(isReady)) << "the login scene never became ready; its dialog says: " << dialogText();
  const WeakPtr<Scene> loginScene = scene();
  tap("Button_kaishi");
  ASSERT_TRUE(advanceUntil([&] { return !loginScene && !isWaiting(); }))
      << "the login did not end; its dialog says: " << dialogText();
  frame(2);
  forgetSent();
}

void Game::goToBackground() {
  const AutoreleasePool pool;
  touchDispatcher().cancelled();
  Application::current()->applicationDidEnterBackground();
}

void Game::returnToForeground() {
  {
    const AutoreleasePool pool;
    Application::current()->applicationWillEnterForeground();
  }
  advance(kSettleSeconds);
}

void Game::skipTime(std::int64_t seconds) {
  clock::setWallTime(clock::wallTime() + seconds);
  frame();
}

bool Game::isWaiting() const { return isOpen<WaitingLayer>(); }

std::string Game::dialogText() const {
  const auto* dialog = window<UIDialogLayer>();
  return dialog ? dialog->getMessage() : "";
}

std::string Game::dialogTitle() const {
  const auto* dialog = window<UIDialogLayer>();
  return dialog ? dialog->getTitle() : "";
}

void Game::confirm() {
  auto* dialog = window<UIDialogLayer>();
  ASSERT_TRUE(dialog) << "no dialog is open";
  tap(dialog->getDialogType() == MB_ONE_BUTTON ? "Button_sure_0" : "Button_sure", dialog);
  // The callback may have opened another window, or sent a request.
  advance(kSettleSeconds);
}

void Game::cancel() {
  auto* dialog = window<UIDialogLayer>();
  ASSERT_TRUE(dialog) << "no dialog is open";
  tap("Button_cancel", dialog);
}

std::vector<int> Game::sent() {
  std::vector<int> commands;
  for (const sandbox::Frame& frame : m_server.received()) commands.push_back(frame.command());
  return commands;
}

namespace {

/// The server's count of local days, by which it renews a player's daily counts.
std::int64_t localDay(std::time_t time) {
  std::tm local = {};
  ::localtime_r(&time, &local);
  return (time + local.tm_gmtoff) / (24 * 60 * 60);
}

}  // namespace

void Game::expectFreshLoginAgrees() {
  // Energy must not grow between the two looks.
  m_serverClockRuns = false;
  frame(2);
  const Holdings held = currentHoldings();
  // A player who stays logged in past midnight keeps yesterday's daily counts until each kind reaches him, and a login begins
  // the new day: past the day of the last login, the two looks differ by design.
  const bool sameDay = m_server.player(account()).day() == localDay(m_serverTime);
  launch(director().getFrameSize());
  logIn();
  if (sameDay) {
    EXPECT_EQ(differences(held, currentHoldings()), "");
  }
  m_serverClockRuns = true;
}

void Game::awaitOutsideWorld() {
  Stage::awaitOutsideWorld();
  m_server.settle();
  if (!m_serverClockRuns || m_serverTime == clock::wallTime()) return;
  m_server.setTime(m_serverTime = clock::wallTime());
  m_server.settle();
}
