#pragma once

#include <map>
#include <string>

namespace engine {

/// The settings store: "UserDefault.xml" in the writable directory. Every change replaces the file atomically.
class Settings {
public:
  static constexpr const char* kFileName = "UserDefault.xml";

  explicit Settings(std::string path);

  bool getBool(const std::string& key, bool fallback = false) const;
  int getInt(const std::string& key, int fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;

  void setBool(const std::string& key, bool value) { setString(key, value ? "true" : "false"); }
  void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
  void setString(const std::string& key, const std::string& value);

  /// Writes what an earlier change could not. True when the file holds every value.
  bool flush();

  const std::string& path() const { return m_path; }

private:
  std::string m_path;
  std::map<std::string, std::string> m_values;
  bool m_unsaved = false;
};

/// The store of the current writable directory.
Settings& settings();

}  // namespace engine
