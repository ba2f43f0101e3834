#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "login/update/Mailbox.h"
#include "login/update/StoredNames.h"
#include "login/update/Transfer.h"

namespace Qor {

class AssetsManagerDelegateProtocol;

/// Downloads one resource package and unpacks it on a worker thread, and reports to its delegate on the main thread, one
/// message a frame. The update screen owns it. Destroying it cancels the work and waits for the worker, and the delegate may do
/// that from any of its calls.
class AssetsManager {
public:
  enum ErrorCode { kCreateFile, kNetwork, kNoNewVersion, kUncompress };

  AssetsManager(std::string packageUrl, std::string versionFileUrl, std::string storagePath, bool usesMainKeys);
  ~AssetsManager();

  /// Returns at once, and does nothing while a package is under way. One that an earlier run has fetched is only unpacked.
  void update();
  /// Whether the version file differs from the applied version code. It blocks.
  bool checkUpdate();

  const std::string& getPackageUrl() const { return m_packageUrl; }
  void setPackageUrl(std::string url) { m_packageUrl = std::move(url); }
  const std::string& getVersionFileUrl() const { return m_versionFileUrl; }
  void setVersionFileUrl(std::string url) { m_versionFileUrl = std::move(url); }
  const std::string& getStoragePath() const { return m_storagePath; }
  void setStoragePath(std::string path);
  /// The version code of the last package that was applied.
  std::string getVersion() const;
  void deleteVersion();
  void setDelegate(AssetsManagerDelegateProtocol* delegate) { m_delegate = delegate; }
  /// For `checkUpdate` alone; 0 is none.
  unsigned getConnectionTimeout() const { return m_connectionTimeout; }
  void setConnectionTimeout(unsigned seconds) { m_connectionTimeout = seconds; }
  /// What the package's description says that it unpacks to. One whose entries claim more is refused.
  void setPackageSize(std::int64_t kilobytes) {
    m_packageBytes = static_cast<std::uint64_t>(std::max<std::int64_t>(kilobytes, 0)) * 1024;
  }
  /// How long a package may bring no byte before its download fails as the network's fault; 0 waits for ever.
  void setStallTimeout(unsigned seconds) { m_stallSeconds = seconds; }

private:
  class Helper;

  struct Message {
    enum Kind { kApplied, kDownloaded, kProgress, kError };

    Kind kind;
    int percent = 0;
    ErrorCode error = kNetwork;
    bool endsWork = false;
  };

  // On the worker, which reads no member but the mailbox.
  std::optional<ErrorCode> download(Transfer transfer, const std::string& path);
  std::optional<ErrorCode> work(const Transfer& transfer, const std::string& storagePath, std::uint64_t packageBytes,
                                bool isDownloaded);

  void postError(ErrorCode error) { m_mailbox.post({.kind = Message::kError, .error = error}); }
  void handleOneMessage();
  void finishPackage();
  void setSearchPath() const;

  std::string m_storagePath;
  std::string m_version;
  std::string m_packageUrl;
  std::string m_versionFileUrl;
  VersionCodeKeys m_keys;
  unsigned m_connectionTimeout = 0;
  unsigned m_stallSeconds = Transfer::kStallSeconds;
  std::uint64_t m_packageBytes = 0;
  AssetsManagerDelegateProtocol* m_delegate = nullptr;
  Mailbox<Message> m_mailbox;
  engine::RefPtr<engine::Ref> m_drain;
  /// Last, so that it is joined before anything that it uses is destroyed.
  std::jthread m_worker;
};

/// Hears how a package fares.
class AssetsManagerDelegateProtocol {
public:
  virtual void onError(AssetsManager::ErrorCode) {}
  virtual void onProgress(int /*percent*/) {}
  virtual void onSuccess() {}

protected:
  ~AssetsManagerDelegateProtocol() = default;
};

}  // namespace Qor
