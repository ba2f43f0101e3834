#pragma once

#include <rapidjson/document.h>

#include <string>

/// A JSON object that is built up and then turned into text.
class QorJsonObject {
public:
  rapidjson::Document& getDoc() { return m_document; }

  /// Copies both texts. A name that is added twice appears twice.
  void addStrValue(const char* name, const char* value);
  bool hasMember(const char* name) const { return m_document.HasMember(name); }
  /// False when there is none.
  bool removeMember(const char* name) { return m_document.RemoveMember(name); }
  /// Without white space.
  std::string getJsonString() const;

private:
  rapidjson::Document m_document{rapidjson::kObjectType};
};
