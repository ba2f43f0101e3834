/*
 * Looks texts up through `Config` and fills their places; text that cannot be filled is reported
 * and returned raw, so the caller still has something to show.
 */
#include "data/Language.h"

#include "data/Config.h"
#include "engine/core/Log.h"

std::string lang(std::string_view key) { return Config::getInstence()->getLanguage(key); }

std::string formatLanguage(std::string_view key, FormatArgs args) {
  const std::string pattern = lang(key);
  const std::optional<std::string> text = tryFormatText(pattern, args);
  if (!text) engine::reportMissing("language text that fits its arguments", key);
  return text.value_or(pattern);
}
