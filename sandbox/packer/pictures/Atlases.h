#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "sandbox/packer/core/Job.h"
#include "sandbox/packer/pictures/Bitmap.h"
#include "sandbox/packer/pictures/Layer.h"

namespace packer {

/// A picture that is painted at most once, on whichever thread first wants it: for its own file or for its atlas.
class Painting {
public:
  explicit Painting(Layer picture) : m_picture(std::move(picture)) {}

  /// Runs `use` on the pixels, never at the same time as another use. False when they cannot be painted; the painter has
  /// reported why.
  bool use(Problems& problems, const std::function<void(const Bitmap&)>& use);

private:
  Layer m_picture;
  std::mutex m_mutex;
  bool m_isPainted = false;
  std::optional<Bitmap> m_bitmap;
};

/// A picture that may share a sheet with the others of its folder.
struct AtlasMember {
  std::string path;
  int width = 0;
  int height = 0;
  std::string fingerprint;  ///< All that its pixels depend on.
  Place origin;
  std::shared_ptr<Painting> painting;
};

/// The index of the atlases, beside the sheets.
inline constexpr const char* kAtlasIndex = "atlases/index.txt";

/// Folders whose pictures share sheets, by the name of those sheets' folder under "atlases/".
using SheetGroups = std::map<std::string, std::string, std::less<>>;
/// Folders whose pictures a screen shows one at a time, which keep to their own files.
using LoneFolders = std::set<std::string, std::less<>>;

/// Lays the pictures of each folder onto sheets of their own, or of its group's, adds the sheets to the package, and the
/// index that finds each picture on its sheet. Large pictures, folders with a single picture and lone folders are left to
/// their own files. `recipe` is what the painting of every picture depends on besides its fingerprint.
void packAtlases(Job& job, const std::vector<AtlasMember>& pictures, const SheetGroups& groups, const LoneFolders& lone,
                 std::string_view recipe);

}  // namespace packer
