/*
 * Drives one downloader through the queue that QorAssetManager holds, reusing it for each package.
 * After init has started the first, the downloader's callbacks steer: onSuccess records the
 * version and then takes the next package or goes on to the game, while onError closes the screen
 * and picks a dialog or a new server list. Both ends go through close, after which no member may
 * be touched.
 */
#include "login/update/CCUpdateLayer.h"

#include "MD5Check/MD5Checksum.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "login/LoginServerLayer.h"
#include "login/update/OutputFile.h"
#include "login/update/QorAssetManager.h"
#include "shell/SDKCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;
using Qor::AssetsManager;

namespace {

constexpr unsigned kConnectSeconds = 3;

// The dialog hands over the pressed button, which does not matter here because there is only one.
void OnCloseGame(int) { OnCloseClient(); }

/// The dialog outlives the screen, so it answers to the scene.
void tellAndQuit(std::string text) {
  UIDialogLayer::initDialog(runningScene(), OnCloseGame, lang("title"), std::move(text), MB_ONE_BUTTON);
}

void rejectPackage() {
  tellAndQuit(lang("download_err_uncompress") + "\tMD5:" + CMD5Checksum::GetMD5(files::writablePath() + kTempPackageFile));
  for (const char* key : {kMainCodeKeys.downloaded, kMainCodeKeys.current, kSecondCodeKeys.current}) settings().setInt(key, 0);
}

/// What was loaded before a re-login would otherwise hide the update's files.
void forgetCachedResources() {
  purgeLayouts();
  purgeArmatureData();
  purgeTextures();
}

}  // namespace

bool CCUpdateLayer::init() {
  if (!QorAssetManager::getInstence()->hasPendingPackage() || !ProgressScreen::init()) return false;
  makePrivateFolder(files::writablePath());
  // Both addresses stay empty until startNextPackage fills them in, so update must not run before
  // it.
  m_downloader = std::make_unique<AssetsManager>("", "", files::writablePath(), true);
  m_downloader->setDelegate(this);
  m_downloader->setConnectionTimeout(kConnectSeconds);
  startNextPackage();
  return true;
}

void CCUpdateLayer::startNextPackage() {
  const GameUpdateInfo package = QorAssetManager::getInstence()->takeNextPackage();
  m_downloader->setVersionFileUrl(package.versionKey);
  m_downloader->setPackageUrl(package.packageUrl);
  m_downloader->setPackageSize(package.kilobytes);
  m_downloader->update();
}

void CCUpdateLayer::onSuccess() {
  showText("update Success!");
  // Noted after each package rather than at the end: if 101 is applied and 102 then fails, the
  // setting still says 101.
  settings().setInt(kGameVersionKey, QorAssetManager::getInstence()->versionBeingApplied());
  if (QorAssetManager::getInstence()->hasPendingPackage()) return startNextPackage();

  // The scene may have held the last reference, so what follows uses only free functions and other
  // objects.
  close();
  forgetCachedResources();
  if (LoginServerLayer* panel = LoginServerLayer::current()) panel->GoInGame();
}

void CCUpdateLayer::onError(AssetsManager::ErrorCode code) {
  showText("update Error!");
  close();
  switch (code) {
    case AssetsManager::kCreateFile: return tellAndQuit(lang("download_err_createfile"));
    case AssetsManager::kNetwork: return tellAndQuit(lang("download_err_network"));
    case AssetsManager::kUncompress: return rejectPackage();
    case AssetsManager::kNoNewVersion: return QorAssetManager::getInstence()->loadServerList();
  }
}

void CCUpdateLayer::close() {
  m_downloader.reset();
  removeFromParent();
}
