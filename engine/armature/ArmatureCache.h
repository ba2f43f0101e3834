#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ArmatureData;

/// When an armature's pictures are decoded: ahead, on a background thread, for one that is added before it is played; ahead
/// and uploaded too before they are first drawn (`Readied::Uploaded`), for one that the next screen is sure to show; or where
/// they are first drawn, for one that is drawn at once.
enum class Decoding { Ahead, AheadAndUploaded, WhenDrawn };

/// Makes the file's armature known by its name. A file that is already in the cache is not read again.
void addArmatureFile(std::string_view path, Decoding decoding = Decoding::Ahead);

/// Has a helper thread read the files and build their armatures, in their order, and find where their pictures lie with the
/// search paths of the moment, so that adding one of them later only takes its pictures from the cache, each once: the
/// screen that is asked for reads, while the answer is on its way, what it will add as it opens. A file taken after the
/// search paths have changed looks its pictures up again.
/// A file that the helper has not reached yet is read where it is added; one that the helper is at work on is waited for.
void readArmatureFilesAhead(const std::vector<std::string>& paths);

/// While one lives, the files that are added look up each picture once between them, and a file that was added in its time is
/// known again without asking the file system where it lies: a battle adds a hundred files as it opens, whose creatures and
/// effects share many of their pictures. Nothing may change the files in its time, as a download would. Only the outermost
/// of nested ones counts.
class ArmatureBatch {
public:
  ArmatureBatch();
  ~ArmatureBatch();
  ArmatureBatch(const ArmatureBatch&) = delete;
  ArmatureBatch& operator=(const ArmatureBatch&) = delete;

private:
  bool m_isOutermost;
};

/// Null when no file that was added holds it.
std::shared_ptr<const ArmatureData> findArmatureData(std::string_view name);

/// Empties the cache. Armatures that are still in use stay whole.
void purgeArmatureData();

}  // namespace engine
