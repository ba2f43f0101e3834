#include "engine/core/Settings.h"

#include <pugixml.hpp>

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/HelperThreads.h"
#include "engine/core/Log.h"

namespace engine {

/// Writes the latest file that it was handed, one at a time. Only the store's owner hands it files; the thread only takes.
struct Settings::Writer {
  explicit Writer(std::string path) : path(std::move(path)) {}
  ~Writer() {
    // A forked process has none of the threads, and a job handed over before the fork would be waited for forever.
    if (::getpid() == process) thread.awaitIdle();
    delete pending.load();
  }

  /// Waits until what was handed over is written, in the process that has the writing thread.
  void await() {
    if (::getpid() == process) thread.awaitIdle();
  }

  /// Writes `text` behind the caller, or in its place if it has already been handed one that is still waiting.
  void hand(std::string text) {
    if (::getpid() != process) {
      // A forked process has no writing thread.
      write(std::make_unique<std::string>(std::move(text)));
      return;
    }
    const std::unique_ptr<std::string> superseded(pending.exchange(new std::string(std::move(text))));
    if (!superseded) thread.add([this] { write(std::unique_ptr<std::string>(pending.exchange(nullptr))); });
  }

  void write(std::unique_ptr<std::string> text) {
    if (!text) return;
    const bool written = files::writeAtomically(path, *text);
    if (!written) log("%s: cannot be written", path.c_str());
    failed.store(!written);
  }

  const std::string path;
  const pid_t process = ::getpid();
  std::atomic<std::string*> pending = nullptr;
  std::atomic<bool> failed = false;
  /// Last, so that it ends before what it writes from goes.
  HelperThreads thread{1};
};

Settings::Settings(std::string path) : m_path(std::move(path)) {
  const auto text = files::read(m_path);
  if (!text) return;

  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed) {
    log("%s: %s; starting with default settings", m_path.c_str(), parsed.description());
    return;
  }
  for (const pugi::xml_node entry : document.document_element().children("setting")) {
    m_values[entry.attribute("key").value()] = entry.attribute("value").value();
  }
}

Settings::~Settings() = default;

bool Settings::getBool(const std::string& key, bool fallback) const {
  return m_values.contains(key) ? getString(key) == "true" : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
  const std::string text = getString(key);
  std::from_chars(text.data(), text.data() + text.size(), fallback);
  return fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? fallback : found->second;
}

void Settings::setString(const std::string& key, const std::string& value) {
  const auto [entry, isNew] = m_values.try_emplace(key);
  m_unsaved |= isNew || entry->second != value;
  entry->second = value;
  flush();
}

bool Settings::flush() {
  if (!m_unsaved && !(m_writer && m_writer->failed)) return true;

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, value] : m_values) {
    pugi::xml_node entry = root.append_child("setting");
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = value.c_str();
  }
  std::ostringstream text;
  document.save(text, "  ");

  if (!m_writer) m_writer = std::make_unique<Writer>(m_path);
  // A failure before this write is known; this one's is not yet.
  const bool failedBefore = m_writer->failed;
  m_unsaved = false;
  m_writer->hand(std::move(text).str());
  return !failedBefore;
}

bool Settings::awaitWritten() {
  flush();
  if (!m_writer) return true;
  m_writer->await();
  return !m_writer->failed;
}

namespace {

std::optional<Settings>& store() {
  static std::optional<Settings> store;
  return store;
}

}  // namespace

Settings& settings() {
  std::optional<Settings>& current = store();
  const std::string path = files::writablePath() + Settings::kFileName;
  if (!current || current->path() != path) current.emplace(path);
  return *current;
}

void awaitSettingsWritten() {
  if (std::optional<Settings>& current = store()) current->awaitWritten();
}

}  // namespace engine
