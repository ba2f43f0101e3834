#pragma once

#include "sandbox/packer/core/Json.h"

namespace packer {

/// One file of the content folder.
struct SourceFile {
  std::string path;  ///< From the content folder: "hub/layouts/menus/Quick.json".
  std::string name;  ///< From the folder that was asked for: "menus/Quick.json".

  Place place() const { return {path}; }
};

/// The content folder: one subfolder for each feature. The job owns it. Files come in the order of their paths.
class Sources {
public:
  Sources(std::string root, Problems& problems);

  /// Each feature's file of this name, such as "pictures.json".
  std::vector<SourceFile> named(std::string_view name);
  /// The files in and below each feature's folder of this name, such as "layouts".
  std::vector<SourceFile> under(std::string_view folder);

  /// These report what cannot be read or parsed.
  std::optional<std::string> read(const SourceFile& file) const;
  std::optional<Json> readJson(const SourceFile& file) const;
  /// The objects in each feature's file of this name.
  std::vector<Json> readObjects(std::string_view name);

  /// Reports the files that no step has asked for: they are misnamed or misplaced.
  void rejectUnused() const;
  /// Every file and folder, for the build system to watch.
  const std::vector<std::string>& watchedPaths() const { return m_watched; }

private:
  struct Entry {
    std::string path;
    bool used = false;

    std::string_view withinFeature() const;
  };

  std::string m_root;
  Problems& m_problems;
  std::vector<Entry> m_entries;
  std::vector<std::string> m_watched;
};

}  // namespace packer
