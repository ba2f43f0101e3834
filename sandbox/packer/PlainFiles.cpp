/*
 * Brings content into the package without changing its bytes. Files under "files" are read and
 * written at once, while a font goes through the package's `make` with a key and a function that
 * reads it.
 */
#include "sandbox/packer/PlainFiles.h"

#include <filesystem>

#include "sandbox/packer/core/Fields.h"
#include "sandbox/packer/core/Files.h"

namespace packer {
namespace {

/// Fonts are large, so their path and size stand in for their bytes when asking whether they changed.
void packFont(Job& job, const std::string& path, const Json& installed) {
  if (!expectType(installed, Json::Type::String, inQuotes(path), job.problems)) return;
  std::error_code error;
  // With an error code passed in, a missing font is reported below instead of throwing.
  const auto size = std::filesystem::file_size(installed.text(), error);
  if (error) return job.problems.report(installed.place(), "the font " + inQuotes(installed.text()) + " is not installed");
  // A font "a.ttf" of 1200 bytes has the key "a.ttf1200". The function refers to `job`, which must
  // outlive it.
  job.package.make(path, installed.text() + std::to_string(size), installed.place(), [installed, &job] {
    std::optional<std::string> bytes = readFile(installed.text());
    if (!bytes) job.problems.report(installed.place(), "the font " + inQuotes(installed.text()) + " cannot be read");
    return bytes;
  });
}

}  // namespace

void packPlainFiles(Job& job) {
  for (const SourceFile& file : job.sources.under("files")) {
    if (std::optional<std::string> bytes = job.sources.read(file)) job.package.write(file.name, std::move(*bytes), file.place());
  }
  for (const Json& fonts : job.sources.readObjects("fonts.json")) {
    for (const auto& [path, installed] : fonts.members()) packFont(job, path, installed);
  }
}

}  // namespace packer
