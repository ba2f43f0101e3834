/*
 * Turns places and messages into finished lines and keeps them in the order of their first report,
 * behind one mutex.
 */
#include "sandbox/packer/core/Problems.h"

#include <algorithm>

namespace packer {

std::string Place::toString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

void Problems::report(const Place& place, const std::string& message) {
  std::string line = place.toString() + ": " + message;
  const std::lock_guard lock(m_mutex);
  // Place and message are compared together, so the same message for two lines is kept twice.
  if (std::ranges::find(m_lines, line) == m_lines.end()) m_lines.push_back(std::move(line));
}

bool Problems::any() const {
  const std::lock_guard lock(m_mutex);
  return !m_lines.empty();
}

std::vector<std::string> Problems::lines() const {
  const std::lock_guard lock(m_mutex);
  // A copy, since a reference would be read without the lock.
  return m_lines;
}

std::string inQuotes(std::string_view name) { return '"' + std::string(name) + '"'; }

}  // namespace packer
