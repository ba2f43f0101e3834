#pragma once

#include "sandbox/packer/core/Families.h"
#include "sandbox/packer/core/Job.h"
#include "sandbox/packer/core/Styles.h"
#include "sandbox/packer/pictures/Atlases.h"
#include "sandbox/packer/pictures/Layer.h"
#include "sandbox/packer/pictures/Palette.h"

namespace packer {

/// The picture step. It outlives its own work, because armatures draw their parts with the same colours and styles.
class Pictures {
public:
  explicit Pictures(Job& job);

  /// Adds the pictures of every feature's pictures.json to the package.
  void pack(const Families& families);

  /// The path of an armature's picture, which is either given, and must then exist, or is a recipe. Recipes are drawn into
  /// `folder`, where equal ones share a file.
  std::string pathOf(const std::string& folder, const Json& recipe);

  /// Lays what has been added onto atlases, once every picture is in.
  void packAtlases();

  const Palette& palette() const { return m_palette; }
  /// Nothing when no such picture has been added.
  std::optional<Vector> sizeOf(const std::string& path) const;

private:
  void add(const std::string& path, const Json& recipe);
  void schedule(const std::string& path, Layer picture, const std::string& fingerprint);
  void addSheetGroups(const Json& sheets);
  void addLoneFolders(const Json& folders);

  Job& m_job;
  Palette m_palette;
  Styles m_styles;
  std::vector<Json> m_files;
  std::map<std::string, Vector> m_sizes;
  std::vector<AtlasMember> m_painted;
  SheetGroups m_sheetGroups;
  LoneFolders m_loneFolders;
};

}  // namespace packer
