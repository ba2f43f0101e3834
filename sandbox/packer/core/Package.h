#pragma once

#include <functional>
#include <map>
#include <optional>

#include "sandbox/packer/core/Problems.h"

namespace packer {

/// The folder being packed. Steps add its files; `commit` then touches only those that differ from the last run,
/// which a manifest in the folder remembers. The job owns it.
class Package {
public:
  /// Makes a file's bytes, on any thread, after the steps have returned. It reports its own failure and returns nothing.
  using Producer = std::function<std::optional<std::string>()>;

  struct Summary {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
  };

  static constexpr const char* kManifest = ".manifest";

  Package(std::string root, Problems& problems) : m_root(std::move(root)), m_problems(problems) {}

  /// Adds a file. A path that is taken or that leads out of the package is reported at `origin`.
  void write(const std::string& path, std::string bytes, const Place& origin);
  /// Adds a file that is slow to make. It is made only when `recipe`, a text of all that the bytes depend on, has changed.
  void make(const std::string& path, std::string_view recipe, const Place& origin, Producer producer);

  /// Whether a step has added the file in this run.
  bool contains(std::string_view path) const { return m_outputs.contains(path); }

  /// Writes what changed. Files whose source is gone are removed, unless a problem may be what hid their source.
  Summary commit();

private:
  struct Output {
    std::string digest;
    Place origin;
    Producer producer;
  };
  using Digests = std::map<std::string, std::string>;

  std::string fullPath(const std::string& path) const { return m_root + '/' + path; }
  Digests readManifest() const;
  void writeManifest(const Digests& digests) const;
  bool produce(const std::string& path) const;
  int removeStale(Digests& digests) const;

  std::string m_root;
  Problems& m_problems;
  std::map<std::string, Output, std::less<>> m_outputs;
};

/// A short fingerprint of the bytes, in hexadecimal.
std::string digestOf(std::string_view bytes);

}  // namespace packer
