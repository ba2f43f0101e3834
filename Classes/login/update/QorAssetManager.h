#pragma once

#include "data/Singleton.h"
#include "engine/core/Http.h"
#include "login/update/UpdatePlan.h"

/// The login's dealings with the content server: its three small downloads, the version check, and the list of packages that
/// the update screen works through. The server panel purges it as it leaves, and replies still on their way are then dropped.
class QorAssetManager : public engine::Ref {
public:
  static QorAssetManager* getInstence() { return Singleton<QorAssetManager>::get(); }
  static void purge() { Singleton<QorAssetManager>::purge(); }

  static constexpr int getCodeVersion() { return 300; }
  /// Drops the downloads of an older installation, which would hide the newer files of this one's package.
  static void clearOldVersion();

  void loadLoginInfo();
  /// Raises `EVENT_SERVER_LIST_LOADED` when the list is in the writable directory.
  void loadServerList();
  /// Fetches the content path for the SDK record.
  void checkUrl();
  /// Leads on to the update or straight to the login. The caller shows the spinner, and the reply hides it.
  void checkVersion();

  bool hasPendingPackage() const { return !m_pending.empty(); }
  /// Makes the first pending package the one that is being applied.
  GameUpdateInfo takeNextPackage();
  int versionBeingApplied() const { return m_versionBeingApplied; }

private:
  using Response = engine::http::Response;

  void get(std::string url, const char* tag, void (QorAssetManager::*onReply)(const Response&));
  void onLoginInfo(const Response& response);
  void onServerList(const Response& response);
  void onCdnPath(const Response& response);
  void onVersionComplete(const Response& response);
  void followPlan(UpdatePlan plan);

  // The dialogs' buttons.
  void updateServerList(int button);
  void UpdateComform(int button);
  void closeClient(int);

  std::deque<GameUpdateInfo> m_pending;
  int m_versionBeingApplied = 0;
};
