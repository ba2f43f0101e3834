/*
 * Carries the game through launch, absence, return and end. Launch wires the libraries, fits the
 * screen and sets the file search order before the first scene runs. Leaving the screen closes the
 * connection and notes the time and whether there was a connection. Coming back reads those notes
 * to choose between a new login and a reconnect, and does neither unless the SDK login was
 * verified.
 */
#include "shell/AppDelegate.h"

#include "activity/LuaLayer.h"
#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "data/LoginRules.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "net/MsgPool.h"
#include "net/msg/Schema.h"
#include "shell/AppInitScene.h"
#include "shell/Feature.h"
#include "shell/PlayerStores.h"
#include "shell/QorScene.h"
#include "shell/Sound.h"
#include "shell/WaitingLayer.h"
#include "shell/Wiring.h"
#include "ui/QorEventCenter.h"

using engine::director;

namespace {

constexpr engine::Size kDesignSize{960, 640};
constexpr double kFrameSeconds = 1.0 / 60;
/// After a longer absence the player logs in again.
constexpr int kLongestAbsenceSeconds = 899;

void fitDesignToScreen() {
  const engine::Size screen = director().getFrameSize();
  // Compares the two scales: 1920 by 1080 gives 2.0 across against 1.69 down, so the height of 640
  // is kept and more width shows. 1024 by 768 gives 1.07 against 1.2, so the whole design is shown
  // instead.
  const bool isWide = screen.width / kDesignSize.width >= screen.height / kDesignSize.height;
  director().setDesignResolutionSize(kDesignSize,
                                     isWide ? engine::ResolutionPolicy::FixedHeight : engine::ResolutionPolicy::ShowAll);
}

void preferDownloadedFiles() {
  std::vector<std::string> paths = engine::files::searchPaths();
  // Erasing first keeps the writable directory from being listed twice when it is already among
  // the paths. At the front, its files win over packaged files of the same name.
  std::erase(paths, engine::files::writablePath());
  paths.insert(paths.begin(), engine::files::writablePath());
  engine::files::setSearchPaths(std::move(paths));
}

}  // namespace

AppDelegate::AppDelegate() { verifyProtocolRuntime(); }

AppDelegate::~AppDelegate() {
  engine::purgeLayouts();
  engine::purgeArmatureData();
  WaitingLayer::purge();
  engine::http::cancelAll();

  purgePlayerStores();
  LuaLayer::Purge();
}

bool AppDelegate::applicationDidFinishLaunching() {
  m_launched = true;
  wireLibraries();
  fitDesignToScreen();
  director().setAnimationInterval(kFrameSeconds);
  preferDownloadedFiles();
  Config::getInstence()->loadJsonFile();
  director().runWithScene(AppInitScene::create());

  ZV_SetMusic(engine::settings().getBool("music", true));
  ZV_PlayBackMusic("Music/Music_title.mp3", true);
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  director().stopAnimation();
  MsgPool* connection = MsgPool::getInstence();
  // Has to be read before the close below, after which there is no connection left to ask about.
  m_wasConnected = connection->isConnected();
  connection->close();
  connection->abandonRequests();

  m_backgroundTime = engine::clock::wallTime();
  engine::log("enter to background :%lld", static_cast<long long>(m_backgroundTime));
  engine::audio::pauseBackgroundMusic();
  engine::audio::pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  director().startAnimation();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_ENTER_FOREGROUND);
  if (ZV_GetMusicCan()) {
    engine::audio::resumeBackgroundMusic();
    engine::audio::resumeAllEffects();
  }
  if (m_launched && m_backgroundTime != 0 && GlobalSDK::GetInstance()->nLoginState == kSdkVerified) resumeSession();
  engine::log("back from background");
}

void AppDelegate::resumeSession() {
  // Taking the time also sets it back to 0, so a second return without a new absence in between
  // resumes nothing. 899 seconds away still reconnects, 900 leads to the login.
  const std::int64_t secondsAway = engine::clock::wallTime() - std::exchange(m_backgroundTime, 0);
  if (secondsAway > kLongestAbsenceSeconds) {
    engine::log("re login!");
    return QorScene::reLogin();
  }
  if (m_wasConnected) QorScene::reConnect();
  if (Config::getInstence()->getSDK_platform() == kChannelWithoutSdk) openFeature(Feature::ChatSdk);
}
