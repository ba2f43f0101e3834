/*
 * Downloads one expansion file on a worker thread while the scene shows its progress, then hands
 * over to AppInitScene. The worker starts in onEnter, posts percentages to a mailbox and sets
 * m_isDone; update polls both. A failed download leaves the flag false, so the scene is not
 * replaced.
 */
#include "login/update/UpdateLayer.h"

#include <filesystem>

#include "data/Config.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "login/update/OutputFile.h"
#include "login/update/Transfer.h"
#include "shell/AppInitScene.h"
#include "shell/SDKCenter.h"

namespace {

constexpr int kExpansionVersion = 160;
constexpr int kComplete = 100;

std::string expansionFileUrl() {
  const Config& config = *Config::getInstence();
  return config.getDownloadHost() + "/main." + std::to_string(kExpansionVersion) + '.' + config.getPackageName() + ".obb";
}

/// The file gets its name only when it is whole, because the Java side takes any file of that name for the expansion.
bool downloadExpansionFile(const Transfer& transfer, const std::filesystem::path& path) {
  // The outer folder comes first, since the inner one is made inside it.
  if (!makePrivateFolder(path.parent_path().parent_path()) || !makePrivateFolder(path.parent_path())) return false;
  const std::string partial = path.string() + ".part";
  OutputFile file(partial);
  if (!file.isSound()) return false;

  const Transfer::Result result = transfer.perform([&](std::string_view bytes) { return file.write(bytes); });
  engine::log("assetsManagerDownloadAndUncompressaaaaa%d", result.code);
  // The file is closed before the rename, so a failure in closing still keeps it from its final
  // name.
  if (result.isWhatWasAskedFor() && file.close() && std::rename(partial.c_str(), path.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

}  // namespace

bool UpdateLayer::init() {
  if (!ProgressScreen::init()) return false;
  showProgress(0, "0");
  m_path = getVirtualObbFileFullpath();
  scheduleUpdate();
  return true;
}

void UpdateLayer::onEnter() {
  ProgressScreen::onEnter();
  Transfer transfer{expansionFileUrl(), AddressPolicy::ofPackage()};
  transfer.onProgress = [this](int percent) { m_percentages.post(percent); };
  // The lambda is mutable because its own copy of the transfer receives the thread's stop token.
  // Destroying m_worker requests that stop and then waits for the thread.
  m_worker = std::jthread([this, transfer](std::stop_token stop) mutable {
    transfer.stop = std::move(stop);
    m_isDone = downloadExpansionFile(transfer, m_path);
    engine::log("expansion file %s: %s", m_isDone ? "downloaded" : "not downloaded", m_path.c_str());
  });
}

void UpdateLayer::update(float) {
  if (m_isDone) {
    // Without this, a later update would find the flag still set and replace the scene again.
    unscheduleUpdate();
    showProgress(kComplete, "0");
    engine::director().replaceScene(AppInitScene::create());
  } else if (const std::optional<int> percent = m_percentages.take()) {
    showProgress(*percent);
  }
}
