#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

/// The settings store: "UserDefault.xml" in the writable directory. Every change replaces the file atomically, on a thread
/// of the store's own, so that no frame waits for the disk: the file is made on the caller's thread, and so holds the
/// changes in their order, and a change made while the last one is still waiting to be written replaces it there. Destroying
/// the store, as the program ends, waits for what is still to be written.
class Settings {
public:
  static constexpr const char* kFileName = "UserDefault.xml";

  explicit Settings(std::string path);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;

  void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
  void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
  void setString(const std::string& key, const std::string& value);

  /// Has what an earlier change could not write written again. False when the last write that ended failed.
  bool flush();
  /// Waits until what was set is written. True when the file holds every value.
  bool awaitWritten();

  const std::string& path() const { return m_path; }

private:
  struct Writer;

  std::string m_path;
  std::map<std::string, std::string> m_values;
  bool m_unsaved = false;
  std::unique_ptr<Writer> m_writer;
};

/// The store of the current writable directory.
Settings& settings();
/// Waits until that store, if it was opened, has written what was set: before the game ends or leaves its directory.
void awaitSettingsWritten();

}  // namespace engine
