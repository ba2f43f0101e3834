/*
 * Registers the login screens, each with a routine that drives the running game until that screen
 * is up. Where the login scene is needed, the routine first waits for it to be ready, then taps a
 * button, adds a panel or calls the code that shows one. The update layer waits for the first
 * scene instead, and TempScene is reached by asking for a new login. Rows that no taps lead to
 * carry the reason with them.
 */
#include "data/GlobalSDK.h"
#include "login/CCSplashScreenLayer.h"
#include "login/CXuanFu.h"
#include "login/LoginLayer.h"
#include "login/LoginScene.h"
#include "login/LoginServerLayer.h"
#include "login/ServerListLayer.h"
#include "login/TempScene.h"
#include "login/update/CCUpdateLayer.h"
#include "login/update/UpdateLayer.h"
#include "shell/AppInitScene.h"
#include "shell/ScreenRegistry.h"
#include "shell/WaitingLayer.h"
#include "ui/Window.h"

namespace {

// Null while another kind of scene is running, so callers test the result or check it in the same
// condition.
LoginScene* loginScene() { return dynamic_cast<LoginScene*>(runningScene()); }

/// Once the channel has logged in and the start button waits.
void awaitLoginScene(ScreenHand& hand) {
  (void)hand.advanceUntil([&] {
    // All four must hold in the same check; the scene alone is not enough, because it is already
    // running while the channel is still logging in.
    return loginScene() && GlobalSDK::GetInstance()->nLoginState == kSdkVerified && !WaitingLayer::isShown() &&
           hand.widget("Button_kaishi");
  });
}

/// Where the scene puts its server chooser, over the news.
constexpr int kPanelZOrder = 11;

/// For the panels that no build of the login scene opens.
template <class Panel>
Panel* addToLoginScene(ScreenHand& hand) {
  awaitLoginScene(hand);
  LoginScene* scene = loginScene();
  // The wait's result is dropped, so the scene is looked up afresh and may be missing.
  if (!scene) return nullptr;
  auto* panel = engine::create<Panel>();
  // The scene owns the panel from here on, and the caller gets a borrowed pointer after one frame
  // has passed.
  scene->addChild(panel, kPanelZOrder);
  hand.frame();
  return panel;
}

}  // namespace

void addLoginScreens(ScreenRegistry& registry) {
  registry.add({.name = "LoginScene", .start = ScreenStart::Launch, .open = awaitLoginScene});
  // The login scene creates this panel in its own init, so the same wait serves both rows.
  registry.add({.name = "LoginServerLayer", .start = ScreenStart::Launch, .open = awaitLoginScene});
  registry.add({.name = "CXuanFu", .start = ScreenStart::Launch, .open = [](ScreenHand& hand) {
                  // The server button belongs to the login scene, so the tap has to come after the
                  // wait.
                  awaitLoginScene(hand);
                  hand.tap("Button_fuwuqi");
                }});
  registry.add({.name = "CCSplashScreenLayer",
                .start = ScreenStart::Launch,
                .noTapsBecause = "the package's channel goes straight to its login; the channels with an intro show these "
                                 "pictures as the login scene enters",
                .open = [](ScreenHand& hand) {
                  awaitLoginScene(hand);
                  byHelper(CCSplashScreenLayer::show)(hand);
                }});
  registry.add({.name = "LoginLayer",
                .start = ScreenStart::Launch,
                .noTapsBecause = "no screen opens the own-account login: the channels log in",
                .open = [](ScreenHand& hand) { (void)addToLoginScene<LoginLayer>(hand); }});
  registry.add({.name = "ServerListLayer",
                .start = ScreenStart::Launch,
                .noTapsBecause = "no screen opens the paged server list: the login scene chooses servers on its own panel",
                .open = [](ScreenHand& hand) {
                  ServerListLayer* list = addToLoginScene<ServerListLayer>(hand);
                  LoginServerLayer* panel = loginScene() ? loginScene()->serverPanel() : nullptr;
                  // Either can be null: the list when the login scene never came up, the panel
                  // also while a role is being created.
                  if (!list || !panel) return;
                  list->setLoginServer(panel);
                  // The cells come from the login panel's own data, so both offer the same
                  // servers.
                  list->loadCells(*panel->GetServerListData());
                  // The frame in addToLoginScene ran before the cells were loaded, so they need
                  // one of their own.
                  hand.frame();
                }});
  registry.add({.name = "UpdateLayer",
                .tag = UpdateLayer::kTag,
                .start = ScreenStart::Launch,
                .noTapsBecause = "the expansion file's download is the first scene's, and nothing starts it on this platform",
                .open = [](ScreenHand& hand) {
                  (void)hand.advanceUntil([] { return dynamic_cast<AppInitScene*>(runningScene()) != nullptr; });
                  // The cast is repeated because the wait can end with another scene running.
                  if (auto* title = dynamic_cast<AppInitScene*>(runningScene())) title->downOBB(0);
                  hand.frame();
                }});
  // Only when the content server offers a newer package: the start button asks first, and the update screen takes over.
  registry.add({.name = "CCUpdateLayer", .tag = CCUpdateLayer::kTag, .start = ScreenStart::Launch, .open = [](ScreenHand& hand) {
                  awaitLoginScene(hand);
                  hand.tap("Button_kaishi");
                  // The start button does not have to raise a question, so the confirming tap is
                  // made only when its button is there.
                  if (hand.widget("Button_sure")) hand.tap("Button_sure");
                  (void)hand.advanceUntil(isShowing<CCUpdateLayer>, 1);
                }});
  registry.add({.name = "TempScene",
                .noTapsBecause = "the profile's log-out button leads through it, but it gives way to the login scene before "
                                 "a tap has settled: the row asks for the new login as that button's channel does",
                .open = [](ScreenHand& hand) {
                  // No frame is added after the wait below, since TempScene soon gives way: the
                  // routine ends as soon as a check finds it running.
                  QorScene::reLogin();
                  (void)hand.advanceUntil([] { return dynamic_cast<TempScene*>(runningScene()) != nullptr; });
                }});
}
