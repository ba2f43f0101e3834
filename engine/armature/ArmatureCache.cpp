#include "engine/armature/ArmatureCache.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/armature/ArmatureReader.h"
#include "engine/core/Files.h"
#include "engine/core/HelperThreads.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

/// Full paths, so that a downloaded file replaces the packaged one.
std::set<std::string> addedFiles;
std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> armatures;

/// What the helper made of a file, and how the file stood when it began.
struct ShapeRead {
  ArmatureShape shape;
  files::Stamp stamp;
};

/// One file read ahead. Exactly one of the helper and the game claims it: the game takes what the helper has built, waits for
/// what it is building, and reads itself what the helper has not reached.
struct FileAhead : HelperJob<ShapeRead> {
  FileAhead(std::string fullPath, std::vector<std::string> searchPaths)
      : fullPath(std::move(fullPath)), searchPaths(std::move(searchPaths)) {}

  /// The helper's result; nothing if it had not started on the file, or the file has changed since.
  std::optional<ArmatureShape> takeShape() {
    std::optional<ShapeRead> read = take();
    if (!read || read->stamp != files::stampOf(fullPath)) return std::nullopt;
    return std::move(read->shape);
  }

  const std::string fullPath;
  /// The game's when it handed the file over, with which the helper finds the pictures.
  const std::vector<std::string> searchPaths;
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
/// It ends as the process exits, once it has read the file that it is at.
class AheadReader {
public:
  static AheadReader& instance() {
    static AheadReader reader;
    return reader;
  }

  void add(std::weak_ptr<FileAhead> file) {
    m_thread.add([file = std::move(file)] {
      if (const std::shared_ptr<FileAhead> next = file.lock()) next->run([&] { return read(*next); });
    });
  }

private:
  static ShapeRead read(const FileAhead& file) {
    const files::Stamp stamp = files::stampOf(file.fullPath);
    return {readArmatureShape(file.fullPath, &file.searchPaths), stamp};
  }

  HelperThreads m_thread{1};
};

/// Reads the file, from what the helper made of it where it was handed to the helper.
std::optional<ArmatureData> readTakingWhatIsAhead(std::string_view path, const std::string& fullPath) {
  PictureLookups* const shared = batch ? &batch->pictures : nullptr;
  const auto ahead = filesAhead.find(fullPath);
  if (ahead == filesAhead.end()) return readArmatureFile(path, shared);
  const std::shared_ptr<FileAhead> file = ahead->second;
  filesAhead.erase(ahead);
  std::optional<ArmatureShape> shape = file->takeShape();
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
