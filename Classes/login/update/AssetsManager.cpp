/*
 * Fetches a zip package, unpacks it into the storage path and records its version, with the slow
 * part on a worker thread. update starts the worker, which runs work and posts to the mailbox. The
 * helper takes at most one message per scheduler tick, and handleOneMessage then writes the
 * settings and calls the delegate. The downloaded key marks a package that is fetched but not yet
 * applied, the current key the applied one. checkUpdate stands apart and makes its request on the
 * caller's thread.
 */
#include "login/update/AssetsManager.h"

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "login/update/OutputFile.h"
#include "login/update/Transfer.h"
#include "login/update/Unpacking.h"

using engine::log;
using engine::settings;

namespace Qor {

/// The drain: the downloader's place in the scheduler.
class AssetsManager::Helper : public engine::Ref {
public:
  explicit Helper(AssetsManager& owner) : m_owner(owner) { engine::scheduler().schedule(this, &Helper::update); }

private:
  void update(float) { m_owner.handleOneMessage(); }

  AssetsManager& m_owner;
};

AssetsManager::AssetsManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath, bool usesMainKeys)
    : m_packageUrl(std::move(packageUrl)),
      m_versionFileUrl(std::move(versionFileUrl)),
      m_keys(usesMainKeys ? kMainCodeKeys : kSecondCodeKeys),
      m_drain(engine::create<Helper>(*this)) {
  setStoragePath(std::move(storagePath));
}

// The scheduler must stop calling the helper first, as the helper holds a plain reference to this
// object. The members go after that, m_worker before the mailbox that it posts to; the destructor
// of jthread asks the worker to stop and joins it.
AssetsManager::~AssetsManager() { engine::scheduler().unscheduleAll(m_drain); }

void AssetsManager::setStoragePath(std::string path) {
  if (!path.empty() && !path.ends_with('/')) path += '/';
  m_storagePath = std::move(path);
}

std::string AssetsManager::getVersion() const { return settings().getString(m_keys.current); }

void AssetsManager::deleteVersion() { settings().setString(m_keys.current, ""); }

void AssetsManager::update() {
  // The thread stays joinable until handleOneMessage joins it, so even a worker that has finished
  // counts as busy until its last message is taken.
  if (m_worker.joinable()) return;
  if (m_versionFileUrl.empty() || m_packageUrl.find(".zip") == m_packageUrl.npos) {
    log("no version file url, or no package url, or the package is not a zip file");
    return postError(kNetwork);
  }
  m_version = m_versionFileUrl;
  const bool isDownloaded = settings().getString(m_keys.downloaded) == m_version;

  Transfer transfer{.url = m_packageUrl, .policy = AddressPolicy::ofPackage(), .stallSeconds = m_stallSeconds};
  // The worker gets copies, so the setters can change the members while it runs.
  m_worker = std::jthread([this, transfer, storagePath = m_storagePath, packageBytes = m_packageBytes,
                           isDownloaded](std::stop_token stop) mutable {
    transfer.stop = std::move(stop);
    const std::optional<ErrorCode> error = work(transfer, storagePath, packageBytes, isDownloaded);
    m_mailbox.post({.kind = error ? Message::kError : Message::kApplied, .error = error.value_or(kNetwork), .endsWork = true});
  });
}

std::optional<AssetsManager::ErrorCode> AssetsManager::work(const Transfer& transfer, const std::string& storagePath,
                                                            std::uint64_t packageBytes, bool isDownloaded) {
  const std::string package = storagePath + kTempPackageFile;
  if (!isDownloaded) {
    if (const auto error = download(transfer, package)) return error;
    m_mailbox.post({Message::kDownloaded});
  }
  return unpackPackage(package, storagePath, packageBytes, transfer.stop) ? std::nullopt : std::optional(kUncompress);
}

/// An error page is saved like a package. It fails to unpack, and its digest then tells support what was served.
std::optional<AssetsManager::ErrorCode> AssetsManager::download(Transfer transfer, const std::string& path) {
  OutputFile file(path);
  if (file.isSound()) {
    log("package url :%s", transfer.url.c_str());
    transfer.onProgress = [this](int percent) {
      m_mailbox.post({Message::kProgress, percent});
      log("downloading... %d%%", percent);
    };
    const Transfer::Result result = transfer.perform([&](std::string_view bytes) { return file.write(bytes); });
    log("curl_easy_perform res:%d", result.code);
    // kNetwork is for a transfer that failed while the file was still sound. With an unsound file
    // the outcome is left to close, which gives kCreateFile if it fails.
    if (!result.hasArrived() && file.isSound()) {
      log("error when download package");
      return kNetwork;
    }
  }
  if (!file.close()) {
    log("can not create file %s", path.c_str());
    return kCreateFile;
  }
  log("succeed downloading package %s", transfer.url.c_str());
  return std::nullopt;
}

/// The delegate may destroy the downloader, so calling it is the last thing that each case does.
void AssetsManager::handleOneMessage() {
  const std::optional<Message> message = m_mailbox.take();
  if (!message) return;
  // Only the worker's final post carries endsWork, so the join is brief. It comes before the
  // delegate is called, so update can start again from onSuccess or onError. Errors from postError
  // leave the flag unset, since joining without a thread would throw.
  if (message->endsWork) m_worker.join();
  if (message->kind == Message::kDownloaded) settings().setString(m_keys.downloaded, m_version);
  if (message->kind == Message::kApplied) finishPackage();
  if (!m_delegate) return;
  switch (message->kind) {
    case Message::kApplied: return m_delegate->onSuccess();
    case Message::kProgress: return m_delegate->onProgress(message->percent);
    case Message::kError: return m_delegate->onError(message->error);
    case Message::kDownloaded: return;
  }
}

void AssetsManager::finishPackage() {
  settings().setString(m_keys.current, m_version);
  settings().setString(m_keys.downloaded, "");
  // On disk before the package goes, so that an interruption cannot leave one counted as downloaded that is no longer there.
  settings().awaitWritten();
  setSearchPath();
  const std::string package = m_storagePath + kTempPackageFile;
  if (std::remove(package.c_str()) != 0) log("can not remove downloaded zip file %s", package.c_str());
}

void AssetsManager::setSearchPath() const {
  std::vector<std::string> paths = engine::files::searchPaths();
  // Taken out first, so that it moves to the front without a duplicate: A, S, B becomes S, A, B.
  // Files there are then found before those of the same name elsewhere.
  std::erase(paths, m_storagePath);
  paths.insert(paths.begin(), m_storagePath);
  engine::files::setSearchPaths(std::move(paths));
}

bool AssetsManager::checkUpdate() {
  if (m_versionFileUrl.empty()) return false;
  log("version url :%s", m_versionFileUrl.c_str());
  std::string offered;
  const Transfer::Result result =
      Transfer{m_versionFileUrl, AddressPolicy::ofPackage(), m_connectionTimeout}.perform([&](std::string_view bytes) {
        offered += bytes;
        return true;
      });

  if (!result.isWhatWasAskedFor()) {
    // Goes through the mailbox, so the delegate hears of it on a later tick, after this has
    // returned false.
    postError(kNetwork);
    log("can not get version file content, error code is %d", result.code);
    return false;
  }
  if (offered == getVersion()) {
    postError(kNoNewVersion);
    log("there is not new version");
    setSearchPath();
    return false;
  }
  log("there is a new version: %s", offered.c_str());
  return true;
}

}  // namespace Qor
