/*
 * Walks the content folder once, in the constructor, and answers later questions from that sorted
 * list. `named` and `under` pick files by the part of the path after the feature's folder and mark
 * them as used, whether or not they are read afterwards. `rejectUnused` reports the rest, so it
 * must come after the last step has asked.
 */
#include "sandbox/packer/core/Sources.h"

#include <algorithm>
#include <filesystem>

#include "sandbox/packer/core/Fields.h"
#include "sandbox/packer/core/Files.h"

namespace packer {
namespace fs = std::filesystem;

// Gives "layouts/menus/Quick.json" for "hub/layouts/menus/Quick.json" and nothing for a file
// directly in the content folder. The view points into `path`.
std::string_view Sources::Entry::withinFeature() const {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? std::string_view() : std::string_view(path).substr(slash + 1);
}

Sources::Sources(std::string root, Problems& problems) : m_root(std::move(root)), m_problems(problems), m_watched{m_root} {
  std::error_code error;
  for (fs::recursive_directory_iterator it(m_root, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename();
    if (name.starts_with('.') || name.ends_with('~')) {
      // Keeps the walk from entering a skipped folder.
      it.disable_recursion_pending();
      continue;
    }
    m_watched.push_back(it->path());
    if (it->is_regular_file(error)) m_entries.push_back({it->path().lexically_relative(m_root)});
  }
  if (error) problems.report({m_root}, error.message());
  // The order in which a directory lists its files is unspecified; sorting makes runs repeatable.
  std::ranges::sort(m_entries, {}, &Entry::path);
}

std::vector<SourceFile> Sources::named(std::string_view name) {
  std::vector<SourceFile> files;
  for (Entry& entry : m_entries) {
    if (entry.withinFeature() != name) continue;
    entry.used = true;
    files.push_back({entry.path, std::string(name)});
  }
  return files;
}

std::vector<SourceFile> Sources::under(std::string_view folder) {
  // With the slash, "layouts" does not match a folder such as "layouts2".
  const std::string prefix = std::string(folder) + '/';
  std::vector<SourceFile> files;
  for (Entry& entry : m_entries) {
    if (!entry.withinFeature().starts_with(prefix)) continue;
    entry.used = true;
    files.push_back({entry.path, std::string(entry.withinFeature().substr(prefix.size()))});
  }
  return files;
}

std::optional<std::string> Sources::read(const SourceFile& file) const {
  std::optional<std::string> bytes = readFile(m_root + '/' + file.path);
  if (!bytes) m_problems.report(file.place(), "cannot be read");
  return bytes;
}

std::optional<Json> Sources::readJson(const SourceFile& file) const {
  const std::optional<std::string> text = read(file);
  return text ? Json::parse(*text, file.path, m_problems) : std::nullopt;
}

std::vector<Json> Sources::readObjects(std::string_view name) {
  std::vector<Json> objects;
  for (const SourceFile& file : named(name)) {
    std::optional<Json> json = readJson(file);
    // A bad file is reported and left out, and the others are still read, so one run shows their
    // mistakes too.
    if (json && expectType(*json, Json::Type::Object, "the file", m_problems)) objects.push_back(std::move(*json));
  }
  return objects;
}

void Sources::rejectUnused() const {
  for (const Entry& entry : m_entries) {
    if (!entry.used && !entry.path.ends_with(".md")) m_problems.report({entry.path}, "is no kind of source that gets packed");
  }
}

}  // namespace packer
