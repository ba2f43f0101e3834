#include "engine/armature/ArmatureCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/armature/ArmatureReader.h"
#include "engine/core/Files.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// Full paths, so that a downloaded file replaces the packaged one.
std::set<std::string> addedFiles;
std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> armatures;

/// One file read ahead. Exactly one of the helper and the game claims it: the game takes what the helper has built, waits for
/// what it is building, and reads itself what the helper has not reached.
struct FileAhead {
  FileAhead(std::string fullPath, std::vector<std::string> searchPaths)
      : fullPath(std::move(fullPath)), searchPaths(std::move(searchPaths)) {}

  /// False if the other side had claimed it first.
  bool claim() {
    const std::lock_guard lock(mutex);
    return !std::exchange(claimed, true);
  }

  void finish(ArmatureShape file, files::Stamp readStamp) {
    {
      const std::lock_guard lock(mutex);
      shape = std::move(file);
      stamp = readStamp;
      done = true;
    }
    finished.notify_all();
  }

  /// The helper's result; nothing if it had not started on the file, or the file has changed since.
  std::optional<ArmatureShape> take() {
    std::unique_lock lock(mutex);
    if (!std::exchange(claimed, true)) return std::nullopt;
    finished.wait(lock, [this] { return done; });
    if (stamp != files::stampOf(fullPath)) return std::nullopt;
    return std::move(shape);
  }

  const std::string fullPath;
  /// The game's when it handed the file over, with which the helper finds the pictures.
  const std::vector<std::string> searchPaths;
  std::mutex mutex;
  std::condition_variable finished;
  bool claimed = false;
  bool done = false;
  ArmatureShape shape;
  files::Stamp stamp;
};

/// What the living `ArmatureBatch` has looked up.
struct Batch {
  PictureLookups pictures;
  std::set<std::string, std::less<>> addedPaths;  ///< As they were asked for.
};
std::optional<Batch> batch;

/// What was handed to the helper and not added yet, by full path.
std::map<std::string, std::shared_ptr<FileAhead>, std::less<>> filesAhead;

/// The helper: one thread that reads the files in the order in which they were handed to it, and sleeps when there are none.
/// It lives as long as the process.
class AheadReader {
public:
  static AheadReader& instance() {
    static auto& reader = *new AheadReader;
    return reader;
  }

  void add(std::weak_ptr<FileAhead> file) {
    {
      const std::lock_guard lock(m_mutex);
      m_queue.push_back(std::move(file));
    }
    m_wake.notify_one();
  }

private:
  AheadReader() {
    std::thread([this] { run(); }).detach();
  }

  void run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return !m_queue.empty(); });
      const std::shared_ptr<FileAhead> next = m_queue.front().lock();
      m_queue.pop_front();
      if (!next) continue;
      lock.unlock();
      if (next->claim()) {
        const files::Stamp stamp = files::stampOf(next->fullPath);
        next->finish(readArmatureShape(next->fullPath, &next->searchPaths), stamp);
      }
      lock.lock();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::weak_ptr<FileAhead>> m_queue;
};

/// Reads the file, from what the helper made of it where it was handed to the helper.
std::optional<ArmatureData> readTakingWhatIsAhead(std::string_view path, const std::string& fullPath) {
  PictureLookups* const shared = batch ? &batch->pictures : nullptr;
  const auto ahead = filesAhead.find(fullPath);
  if (ahead == filesAhead.end()) return readArmatureFile(path, shared);
  const std::shared_ptr<FileAhead> file = ahead->second;
  filesAhead.erase(ahead);
  std::optional<ArmatureShape> shape = file->take();
  if (shape && file->searchPaths != files::searchPaths()) shape->pictureFullPaths.clear();
  return shape ? readArmatureFile(path, std::move(*shape), shared) : readArmatureFile(path, shared);
}

}  // namespace

void readArmatureFilesAhead(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::string fullPath = files::fullPath(path);
    // The helper reads whole paths only, so that it never looks at the search paths while the game may change them; a file
    // that none of them holds is left to the frame that adds it, which reports it.
    if (!files::isAbsolute(fullPath)) continue;
    if (addedFiles.contains(fullPath) || filesAhead.contains(fullPath)) continue;
    auto file = std::make_shared<FileAhead>(fullPath, files::searchPaths());
    AheadReader::instance().add(file);
    filesAhead.emplace(std::move(fullPath), std::move(file));
  }
}

ArmatureBatch::ArmatureBatch() : m_isOutermost(!batch) {
  if (m_isOutermost) batch.emplace();
}

ArmatureBatch::~ArmatureBatch() {
  if (m_isOutermost) batch.reset();
}

void addArmatureFile(std::string_view path, Decoding decoding) {
  if (batch && batch->addedPaths.contains(path)) return;
  std::string fullPath = files::fullPath(path);
  if (!addedFiles.contains(fullPath)) {
    std::optional<ArmatureData> data = readTakingWhatIsAhead(path, fullPath);
    if (!data) return;
    const auto shared = std::make_shared<const ArmatureData>(std::move(*data));
    // The parts of a file lie on a sheet or two.
    std::vector<Texture*> prepared;
    for (const ArmatureData::Part& part : shared->parts) {
      if (!part.picture || decoding == Decoding::WhenDrawn || std::ranges::count(prepared, part.picture.texture.get())) continue;
      prepared.push_back(part.picture.texture.get());
      part.picture.texture->prepare(false, decoding == Decoding::AheadAndUploaded ? Readied::Uploaded : Readied::Decoded);
    }
    armatures[shared->name] = shared;
    addedFiles.insert(std::move(fullPath));
  }
  if (batch) batch->addedPaths.emplace(path);
}

std::shared_ptr<const ArmatureData> findArmatureData(std::string_view name) {
  const auto found = armatures.find(name);
  return found == armatures.end() ? nullptr : found->second;
}

void purgeArmatureData() {
  if (batch) *batch = {};
  filesAhead.clear();
  addedFiles.clear();
  armatures.clear();
}

}  // namespace engine
