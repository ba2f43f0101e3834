#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace packer {

/// Where something was written: a source file, relative to the content folder, and a line (0 for the whole file).
struct Place {
  std::string file;
  int line = 0;

  std::string toString() const;
};

/// Collects what is wrong with the sources, so that one run shows every mistake. The job owns it; any thread may report.
class Problems {
public:
  /// A repeat is dropped: one mistake in a style would otherwise come up for each of its users.
  void report(const Place& place, const std::string& message);

  bool any() const;
  /// Lines of the form "file:line: message".
  std::vector<std::string> lines() const;

private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
};

/// The name in double quotes, for a message.
std::string inQuotes(std::string_view name);

}  // namespace packer
