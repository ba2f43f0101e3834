/*
 * Turns JSON into XML property lists by walking a value recursively and adding one element, or one
 * subtree, per value. Texts from every feature are first gathered under unique keys and end up in
 * a single flat dictionary, while each file under "plists" becomes a list of its own. Bad values
 * are reported to the job's problems and the walk goes on, so one run can show several of them.
 */
#include "sandbox/packer/PropertyLists.h"

#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "sandbox/packer/core/Definitions.h"
#include "sandbox/packer/core/Fields.h"

namespace packer {
namespace {

constexpr std::string_view kSourceExtension = ".json";

void appendText(pugi::xml_node parent, const char* element, const std::string& text) {
  parent.append_child(element).text().set(text.c_str());
}

void appendValue(pugi::xml_node parent, const Json& value, Problems& problems) {
  switch (value.type()) {
    case Json::Type::Null: return problems.report(value.place(), "a property list cannot hold null");
    case Json::Type::Bool: parent.append_child(value.boolean() ? "true" : "false"); return;
    case Json::Type::Number:
      // The value decides, not its spelling: 3 gives an "integer" element and 2.5 a "real" one.
      return appendText(parent, value.number() == std::trunc(value.number()) ? "integer" : "real", value.dump());
    case Json::Type::String: return appendText(parent, "string", value.text());
    case Json::Type::Array: {
      const pugi::xml_node array = parent.append_child("array");
      for (const Json& item : value.items()) appendValue(array, item, problems);
      return;
    }
    case Json::Type::Object: {
      const pugi::xml_node dictionary = parent.append_child("dict");
      for (const auto& [key, member] : value.members()) {
        // A dictionary has no element per pair: each key must stand directly before its value, or
        // a reader would pair them wrongly.
        appendText(dictionary, "key", key);
        appendValue(dictionary, member, problems);
      }
      return;
    }
  }
}

std::string toPropertyList(const Json& root, Problems& problems) {
  pugi::xml_document document;
  pugi::xml_node list = document.append_child("plist");
  list.append_attribute("version") = "1.0";
  appendValue(list, root, problems);
  std::ostringstream text;
  document.save(text, "  ");
  return std::move(text).str();
}

}  // namespace

void packTexts(Job& job) {
  Definitions texts("text", job.problems);
  for (const Json& file : job.sources.readObjects("texts.json")) texts.addAll(file);
  // Without a single text, no "language.xml" is written.
  if (texts.all().empty()) return;

  Json language = Json::object();
  for (const auto& [key, text] : texts.all()) {
    // A text that is not a string is reported and left out; the others are still written.
    if (expectType(text, Json::Type::String, inQuotes(key), job.problems)) language.members().push_back({key, text});
  }
  job.package.write("language.xml", toPropertyList(language, job.problems), {"texts.json"});
}

void packPropertyLists(Job& job) {
  for (const SourceFile& file : job.sources.under("plists")) {
    if (!file.name.ends_with(kSourceExtension)) {
      job.problems.report(file.place(), "the source of a property list is named like \"info.xml.json\"");
    } else if (const std::optional<Json> root = job.sources.readJson(file)) {
      // Only the last extension goes: "info.xml.json" becomes "info.xml". The check above ensures
      // that the name is long enough for the subtraction.
      const std::string path = file.name.substr(0, file.name.size() - kSourceExtension.size());
      job.package.write(path, toPropertyList(*root, job.problems), file.place());
    }
  }
}

}  // namespace packer
