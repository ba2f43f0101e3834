/*
 * Adds text members to a RapidJSON document and writes it out as compact text.
 */
#include "ui/QorJsonObject.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

void QorJsonObject::addStrValue(const char* name, const char* value) {
  auto& allocator = m_document.GetAllocator();
  m_document.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(value, allocator), allocator);
}

std::string QorJsonObject::getJsonString() const {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  m_document.Accept(writer);
  // Passing the length spares a search for the terminator.
  return {text.GetString(), text.GetSize()};
}
