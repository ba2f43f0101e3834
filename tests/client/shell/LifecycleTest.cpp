/*
 * Takes the application through launch, restart, a new drawing surface, and trips to the
 * background and back. `restart` tears down both the application and the engine before launching
 * again, while `goAwayFor` keeps them and moves the wall clock between the two callbacks. The
 * tests then look at what survived: settings, music, the running scene and the server connection.
 */
#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/GlobalUserInfo.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/core/Settings.h"
#include "engine/scene/Application.h"
#include "shell/AppInitScene.h"
#include "shell/Launch.h"
#include "shell/Sound.h"
#include "tests/client/shell/ShellTest.h"

using namespace engine;
using namespace game_cmd;

namespace {

class Lifecycle : public ShellTest {
protected:
  void restart(int width = 960, int height = 640) {
    // The application ends before the engine it runs on is shut down.
    endApplication();
    shutDownEngine();
    startRenderer(width, height);
    frame();
  }

  void goAwayFor(int seconds) {
    Application::current()->applicationDidEnterBackground();
    // Going away drops the connection and stops the music at once, before any time has passed.
    EXPECT_FALSE(pool().isConnected());
    EXPECT_FALSE(audio::isBackgroundMusicPlaying());
    // The clock has to move while the application is in the background, since the time away
    // decides between reconnecting and a new login.
    passSeconds(seconds);
    Application::current()->applicationWillEnterForeground();
    frame();
  }
};

TEST_F(Lifecycle, LaunchFitsTheDesignToTheScreenAndShowsTheTitle) {
  // Pixels, then the design size expected. 1440 x 960 is the 960 x 640 design scaled by 1.5. The
  // wider 1200 x 640 keeps the height and widens the design to 1200, while 1024 x 768, narrower
  // than 3:2, still gets 960 x 640.
  const std::pair<Size, Size> cases[] = {{{1024, 768}, {960, 640}}, {{1440, 960}, {960, 640}}, {{1200, 640}, {1200, 640}}};
  for (const auto& [pixels, points] : cases) {
    restart(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    EXPECT_EQ(director().getWinSize(), points);
  }
  EXPECT_TRUE(isOpen<AppInitScene>());
  EXPECT_THAT(files::searchPaths(), testing::ElementsAre(files::writablePath(), files::packagePath()));
  shot("title");
}

TEST_F(Lifecycle, ARestartForgetsThePlayerButNotTheSoundSetting) {
  EXPECT_TRUE(audio::isBackgroundMusicPlaying());
  profile().nLevel = 9;
  Config::getInstence()->setSDK_platform(0);
  // The music setting is stored, so it outlives the restart that resets the level and the
  // platform; returning to the foreground must then leave the music off.
  settings().setBool("music", false);
  restart();
  EXPECT_EQ(profile().nLevel, 0);
  EXPECT_EQ(Config::getInstence()->getSDK_platform(), 120);

  goAwayFor(1);
  EXPECT_FALSE(audio::isBackgroundMusicPlaying());
  ZV_SetMusic(true);
  goAwayFor(1);
  EXPECT_TRUE(audio::isBackgroundMusicPlaying());
  EXPECT_EQ(audio::backgroundMusic(), "Music/Music_title.mp3");
}

TEST_F(Lifecycle, ASecondSurfaceOnlyRestoresTheGraphics) {
  // Holding a reference keeps the scene's address from being reused, so the comparison at the end
  // means the same scene.
  const RefPtr<Scene> running = scene();
  int announced = 0;
  notifications::observe(running, "event_come_to_foreground", [&] { ++announced; });
  startRenderer(100, 100);
  frame();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(scene(), running);
}

TEST_F(Lifecycle, ReconnectsAfter899SecondsAwayAndLogsInAgainAfter900) {
  GlobalSDK::GetInstance()->nLoginState = kSdkVerified;
  connect();
  // Two requests stay unanswered when the connection is cut.
  GAME_SEND(CMailList, nullptr, true);
  GAME_SEND(CMailList, nullptr, true);
  goAwayFor(899);
  ASSERT_TRUE(server.accept());
  EXPECT_EQ(server.receive().at(0).command, CReconnect);
  server.send(SFinal);
  frame();
  EXPECT_FALSE(isSpinning()) << "the requests that were cut off are no longer waited for";
  EXPECT_EQ(timesLogged("re login!"), 0);

  goAwayFor(900);
  EXPECT_FALSE(pool().isConnected());
  EXPECT_EQ(timesLogged("re login!"), 1);
}

TEST_F(Lifecycle, ReturningResumesOnlyAVerifiedSessionThatWasConnected) {
  // Without a verified login, neither a short nor a long absence resumes the connection. Below,
  // the login is verified, but nothing was connected before leaving, so there is nothing to resume
  // either.
  for (const int seconds : {5, 900}) {
    connect();
    goAwayFor(seconds);
    EXPECT_FALSE(pool().isConnected());
  }
  GlobalSDK::GetInstance()->nLoginState = kSdkVerified;
  goAwayFor(5);
  EXPECT_FALSE(pool().isConnected());
  EXPECT_EQ(timesLogged("re login!"), 0);
}

TEST_F(Lifecycle, ADeferredStepRunsOnceInTheNextFrameOnAnyScene) {
  director().replaceScene(Scene::create());
  frame();
  connect();
  // Two calls before the next frame merge into one request. The order id is set after them and
  // still arrives, so the step reads it when it runs. In the expected bytes "\n" is the tag of
  // field 1 and "\2" the length of "A1".
  QorScene::SendPay();
  QorScene::SendPay();
  GlobalSDK::GetInstance()->strOrderId = "A1";
  frame(3);
  EXPECT_EQ(server.receive(), (Frames{{CQueryPayOrder, "\n\2A1"}}));
  EXPECT_TRUE(isSpinning());
}

}  // namespace
