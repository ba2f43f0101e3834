/*
 * Fetches small files from the content server and turns the version file into a decision.
 * checkVersion leads through onVersionComplete to followPlan, which fills m_pending and asks the
 * player; on consent UpdateComform opens the update screen, which draws its packages from here
 * with takeNextPackage. If nothing is pending, the login goes on directly. Each request continues
 * in the reply method that is passed to get, and the dialogs likewise answer through member
 * functions.
 */
#include "login/update/QorAssetManager.h"

#include <algorithm>

#include "data/Config.h"
#include "data/GlobalSDK.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "login/LoginServerLayer.h"
#include "login/update/CCUpdateLayer.h"
#include "login/update/CleanUp.h"
#include "login/update/StoredNames.h"
#include "login/update/Unpacking.h"
#include "net/AddressPolicy.h"
#include "shell/SDKCenter.h"
#include "shell/WaitingLayer.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

constexpr const char* kCleanedVersionKey = "zv_assets_version";
constexpr int kKilobytesPerMegabyte = 1024;

/// Writes a reply into the writable directory. A failure to fetch it and a failure to write it are all one to the player.
bool save(const http::Response& response, const char* file, const char* failureNote) {
  // The body is written only after a success, so an error page does not overwrite the copy from an
  // earlier run.
  if (response.succeeded() && files::writeAtomically(files::writablePath() + file, response.body)) return true;
  log("%s", failureNote);
  log("err code:%d", response.status);
  log("err buf:%s", response.error.c_str());
  return false;
}

std::optional<PropertyList> readVersionFile(const http::Response& response) {
  if (!save(response, kVersionFile, "version file download fail !")) return std::nullopt;
  log("response success");
  auto versions = PropertyList::load(files::writablePath() + kVersionFile);
  log(versions ? "find version file" : "no version file");
  return versions;
}

std::string downloadQuestion(std::int64_t kilobytes) {
  // 1024 KB is still given in KB; 1536 KB becomes 1.5 MB.
  if (kilobytes <= kKilobytesPerMegabyte) return lang("update_resource", static_cast<double>(kilobytes), "KB");
  return lang("update_resource", static_cast<double>(static_cast<float>(kilobytes) / kKilobytesPerMegabyte), "MB");
}

}  // namespace

void QorAssetManager::clearOldVersion() {
  // Removed on each call, even when the version check below ends the method.
  removeStagingFolder(files::writablePath());
  const Config& config = *Config::getInstence();
  if (config.isAnySdk() || config.getVersion() <= settings().getInt(kCleanedVersionKey, 1)) return;

  // The records go before their files, so that an interruption cannot leave a package counted that is no longer there.
  settings().setInt(kGameVersionKey, 0);
  for (const VersionCodeKeys& keys : {kMainCodeKeys, kSecondCodeKeys}) {
    settings().setString(keys.current, "");
    settings().setString(keys.downloaded, "");
  }
  settings().awaitWritten();
  removeFiles(files::writablePath());
  files::forgetWhereFilesLie();
  // Comes last, so that a cleaning that was interrupted is done again at the next call.
  settings().setInt(kCleanedVersionKey, config.getVersion());
}

// All four requests pass through here, and so all of them are held to the package address policy.
void QorAssetManager::get(std::string url, const char* tag, void (QorAssetManager::*onReply)(const Response&)) {
  const auto allows = std::bind_front(&AddressPolicy::allows, AddressPolicy::ofPackage());
  http::send({.url = std::move(url), .tag = tag, .allows = allows}, this, std::bind_front(onReply, this));
}

void QorAssetManager::loadLoginInfo() {
  get(Config::getInstence()->getLoginInfo(), "get version", &QorAssetManager::onLoginInfo);
}

void QorAssetManager::onLoginInfo(const Response& response) {
  if (!save(response, kLoginInfoFile, "load LoginInfo err !")) showMessage("download_login_err");
}

void QorAssetManager::loadServerList() {
  get(Config::getInstence()->getAssetsUrl() + kServerListFile, "get server list", &QorAssetManager::onServerList);
}

void QorAssetManager::onServerList(const Response& response) {
  if (save(response, kServerListFile, "load server list err !"))
    return QorEventCenter::getInstence()->dispatchEvent(EVENT_SERVER_LIST_LOADED);
  UIDialogLayer::initDialog(this, &QorAssetManager::updateServerList, "", lang("server_list_file_cannot_download"),
                            MB_TWO_BUTTONS);
}

void QorAssetManager::updateServerList(int button) {
  // Confirming asks again, and another failure brings the dialog back, so the player can repeat
  // this without limit.
  if (button == kDialogConfirm) loadServerList();
}

void QorAssetManager::checkUrl() {
  get(Config::getInstence()->getAssetsUrl() + "cdn_path", "get version", &QorAssetManager::onCdnPath);
}

void QorAssetManager::onCdnPath(const Response& response) {
  if (response.succeeded()) GlobalSDK::GetInstance()->strCdnPath += response.body;
}

void QorAssetManager::checkVersion() {
  log("start check version");
  get(Config::getInstence()->getAssetsUrl() + kVersionFile, "get version", &QorAssetManager::onVersionComplete);
}

void QorAssetManager::onVersionComplete(const Response& response) {
  // Comes before the branches, so that the spinner is gone whichever dialog or screen follows.
  WaitingLayer::hide();
  log("version file loaded");
  const auto versions = readVersionFile(response);
  // A code_version of 301 exceeds getCodeVersion's 300 and sends the player to closeClient; with
  // 300 the resource versions are looked at.
  if (!versions) {
    showMessage("version_file_cannot_download");
  } else if ((*versions)["code_version"].asInt() > getCodeVersion()) {
    UIDialogLayer::initDialog(this, &QorAssetManager::closeClient, lang("title"), lang("download"), MB_ONE_BUTTON);
  } else {
    // The setting may lag behind the installation: after clearOldVersion it is 0, and with an
    // installed version of 120 the plan is made from 120.
    followPlan(planUpdate(*versions, std::max(settings().getInt(kGameVersionKey), Config::getInstence()->getVersion())));
  }
}

void QorAssetManager::followPlan(UpdatePlan plan) {
  // Only the packages are moved out, so plan.kilobytes is still good for the question below.
  m_pending = std::move(plan.packages);
  if (hasPendingPackage()) {
    UIDialogLayer::initDialog(this, &QorAssetManager::UpdateComform, "", downloadQuestion(plan.kilobytes), MB_TWO_BUTTONS);
    return;
  }
  log("should not update package");
  if (LoginServerLayer* panel = LoginServerLayer::current()) panel->GoInGame();
}

void QorAssetManager::UpdateComform(int button) {
  if (button != kDialogConfirm) return OnCloseClient();
  log("load update package");
  addWindow(CCUpdateLayer::create(), CCUpdateLayer::kTag);
}

void QorAssetManager::closeClient(int) {
  const Config& config = *Config::getInstence();
  if (!OpenURL(config.getDownloadHost() + "/apk.php?platform=" + std::to_string(config.getSDK_platform()))) OnCloseClient();
}

GameUpdateInfo QorAssetManager::takeNextPackage() {
  // The list must not be empty, since front on an empty deque is undefined; CCUpdateLayer asks
  // hasPendingPackage before both of its calls.
  GameUpdateInfo package = std::move(m_pending.front());
  m_pending.pop_front();
  // Kept because the package leaves the list here, while onSuccess needs its version later.
  m_versionBeingApplied = package.version;
  return package;
}
