#include "engine/core/Settings.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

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
  if (!m_unsaved) return true;

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, value] : m_values) {
    pugi::xml_node entry = root.append_child("setting");
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = value.c_str();
  }
  std::ostringstream text;
  document.save(text, "  ");

  m_unsaved = !files::writeAtomically(m_path, text.str());
  if (m_unsaved) log("%s: cannot be written", m_path.c_str());
  return !m_unsaved;
}

Settings& settings() {
  static std::optional<Settings> store;
  const std::string path = files::writablePath() + Settings::kFileName;
  if (!store || store->path() != path) store.emplace(path);
  return *store;
}

}  // namespace engine
