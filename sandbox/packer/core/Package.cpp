/*
 * Packs incrementally: steps register outputs by path, and none is written until `commit`. That
 * compares the digest of each output's recipe with the manifest of the last run, lets a few
 * threads produce those that differ, deletes files that are no longer registered and writes the
 * new manifest.
 */
#include "sandbox/packer/core/Package.h"

#include <md5.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "sandbox/packer/core/Files.h"

namespace packer {
namespace {
namespace fs = std::filesystem;

/// The packer runs beside the compilers of the same build, so it leaves them some cores.
constexpr size_t kMostThreads = 4;

// Besides paths that lead out, this refuses a leading dot, which covers the manifest itself, and a
// line break, which would split a manifest line. "a/../b" fails because it normalises to "b".
bool staysInside(const std::string& path) {
  const fs::path parsed(path);
  return parsed.is_relative() && parsed.has_filename() && !path.starts_with('.') && parsed.lexically_normal().string() == path &&
         path.find('\n') == std::string::npos;
}

void inParallel(size_t count, const std::function<void(size_t)>& task) {
  // Declared before the workers that use it, so it is destroyed after them. A jthread joins on
  // destruction, so the tasks are done on return.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  while (workers.size() < std::min(count, kMostThreads)) {
    workers.emplace_back([&] {
      for (size_t index = next++; index < count; index = next++) task(index);
    });
  }
}

}  // namespace

std::string digestOf(std::string_view bytes) {
  char digest[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

void Package::write(const std::string& path, std::string bytes, const Place& origin) {
  make(path, bytes, origin, [bytes] { return bytes; });
}

void Package::make(const std::string& path, std::string_view recipe, const Place& origin, Producer producer) {
  if (!staysInside(path)) return m_problems.report(origin, inQuotes(path) + " is no path inside the package");
  const auto [output, isNew] = m_outputs.try_emplace(path, Output{digestOf(recipe), origin, std::move(producer)});
  if (!isNew) m_problems.report(origin, inQuotes(path) + " is already made by " + output->second.origin.toString());
}

Package::Summary Package::commit() {
  Digests digests = readManifest();
  std::vector<std::string> changed;
  for (const auto& [path, output] : m_outputs) {
    std::error_code error;
    // A deleted file is made again although its digest still matches.
    if (digests[path] == output.digest && fs::exists(fullPath(path), error)) continue;
    changed.push_back(path);
    digests[path] = "unfinished";
  }
  // Should this run be interrupted, the next one must not trust the files that it was about to replace.
  if (!changed.empty()) writeManifest(digests);

  std::atomic<int> written = 0;
  inParallel(changed.size(), [&](size_t index) {
    const std::string& path = changed[index];
    if (!produce(path)) return;
    // No lock is needed: the entry was inserted above, and each task assigns only its own. A
    // failed file keeps "unfinished" and is tried again in the next run.
    digests.at(path) = m_outputs.at(path).digest;
    ++written;
  });
  const int removed = m_problems.any() ? 0 : removeStale(digests);
  writeManifest(digests);
  // A failed file counts nowhere: 10 outputs of which 3 changed and 1 of these failed give 2
  // written and 7 unchanged.
  return {written, static_cast<int>(m_outputs.size() - changed.size()), removed};
}

bool Package::produce(const std::string& path) const {
  const Output& output = m_outputs.at(path);
  const std::optional<std::string> bytes = output.producer();
  if (!bytes) return false;
  if (writeFile(fullPath(path), *bytes)) return true;
  m_problems.report(output.origin, "cannot write " + fullPath(path));
  return false;
}

int Package::removeStale(Digests& digests) const {
  return static_cast<int>(std::erase_if(digests, [this](const auto& entry) {
    if (contains(entry.first)) return false;
    std::error_code error;
    fs::remove(fullPath(entry.first), error);
    // A file already gone is no error and loses its entry; one that cannot be deleted keeps it for
    // the next run.
    return !error;
  }));
}

Package::Digests Package::readManifest() const {
  Digests digests;
  std::istringstream lines(readFile(fullPath(kManifest)).value_or(""));
  for (std::string digest, path; std::getline(lines, digest, ' ') && std::getline(lines, path);) {
    // `removeStale` deletes by these paths, so a damaged manifest must not name files outside the
    // package.
    if (staysInside(path)) digests[path] = digest;
  }
  return digests;
}

void Package::writeManifest(const Digests& digests) const {
  std::string text;
  for (const auto& [path, digest] : digests) text += digest + ' ' + path + '\n';
  if (!writeFile(fullPath(kManifest), text)) m_problems.report({m_root}, "cannot be written to");
}

}  // namespace packer
