#pragma once

#include <memory>

#include "login/update/AssetsManager.h"
#include "login/update/ProgressScreen.h"
#include "ui/Window.h"

/// The update screen. It takes the pending packages one by one, and then goes on to the login; an error ends the game.
/// The running scene owns it, and it removes itself.
class CCUpdateLayer : public ProgressScreen, private Qor::AssetsManagerDelegateProtocol {
public:
  /// Starts on the first package. Null when none is pending.
  static CCUpdateLayer* create() { return engine::create<CCUpdateLayer>(); }
  bool init() override;

private:
  void startNextPackage();
  void onProgress(int percent) override { showProgress(percent); }
  void onSuccess() override;
  void onError(Qor::AssetsManager::ErrorCode code) override;
  void close();

  LifetimeLog m_lifetime{"CCUpdateLayer"};
  std::unique_ptr<Qor::AssetsManager> m_downloader;
};
