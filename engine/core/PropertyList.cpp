/*
 * Parses an XML file into a tree of values that keep their text as written, and converts to
 * numbers only when asked. Loading hands the text to the reader, which descends from the first
 * child of the plist element and stops at the first fault. The fault's byte offset then becomes a
 * line number for the report, and the half-filled tree is dropped.
 */
#include "engine/core/PropertyList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

/// Turns XML into values, and remembers where and why it gave up.
class PropertyListReader {
public:
  std::ptrdiff_t faultOffset = 0;
  std::string fault;

  bool readFile(const std::string& text, PropertyList& root) {
    pugi::xml_document document;
    // The extra flag keeps text that is nothing but blanks when it is an element's only content,
    // so a string of one space stays a space.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) return fail(parsed.offset, parsed.description());
    const pugi::xml_node top = document.child("plist").first_child();
    return top ? read(top, root, 0) : fail(0, "no <plist> with a value");
  }

private:
  // Bounds the recursion: the root is at depth 0, so a container at depth 64 is read and one at 65
  // fails.
  static constexpr int kDeepest = 64;

  bool fail(std::ptrdiff_t offset, std::string why) {
    faultOffset = offset;
    fault = std::move(why);
    return false;
  }

  bool read(pugi::xml_node element, PropertyList& value, int depth) {
    const std::string type = element.name();
    if (type == "dict" || type == "array") return readItems(element, type == "dict", value, depth);
    if (type == "true" || type == "false") {
      // Stored as digits so that asInt() gives 1 or 0 as well.
      value.m_text = type == "true" ? "1" : "0";
    } else if (type == "string" || type == "integer" || type == "real") {
      value.m_text = element.text().get();
    } else {
      return fail(element.offset_debug(), "<" + type + "> is not a value");
    }
    return true;
  }

  bool readItems(pugi::xml_node container, bool keyed, PropertyList& value, int depth) {
    if (depth > kDeepest) return fail(container.offset_debug(), "nested too deeply");
    for (pugi::xml_node element = container.first_child(); element; element = element.next_sibling()) {
      if (element.type() != pugi::node_element) continue;
      // The reference stays valid while the value is read, because nested reads grow only the
      // item's own list.
      PropertyList& item = value.m_items.emplace_back();
      if (keyed) {
        if (std::string_view(element.name()) != "key") return fail(element.offset_debug(), "a value without a key");
        item.m_key = element.text().get();
        if (!element.next_sibling()) return fail(element.offset_debug(), "key \"" + item.m_key + "\" has no value");
        element = element.next_sibling();
      }
      if (!read(element, item, depth + 1)) return false;
    }
    return true;
  }
};

namespace {

template <class Number>
Number parsed(const std::string& text) {
  Number number{};
  // from_chars takes neither leading blanks nor a plus sign, so " +12" is read from its "1". Text
  // that is blank, not a number or out of range leaves the zero.
  const std::size_t start = std::min(text.find_first_not_of(" \t\n+"), text.size());
  std::from_chars(text.data() + start, text.data() + text.size(), number);
  return number;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view name) {
  const auto text = files::read(name);
  if (!text) {
    reportMissing("property list", name);
    return std::nullopt;
  }
  PropertyListReader reader;
  if (PropertyList root; reader.readFile(*text, root)) return root;

  const auto line =
      1 + std::count(text->begin(), text->begin() + std::clamp<std::ptrdiff_t>(reader.faultOffset, 0, text->size()), '\n');
  reportMissing("property list", std::string(name) + ":" + std::to_string(line) + ": " + reader.fault);
  return std::nullopt;
}

int PropertyList::asInt() const { return parsed<int>(m_text); }

float PropertyList::asFloat() const { return parsed<float>(m_text); }

const PropertyList* PropertyList::find(std::string_view key) const {
  // With duplicate keys the first in the file wins.
  const auto found = std::ranges::find(m_items, key, &PropertyList::m_key);
  return found == m_items.end() ? nullptr : &*found;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
  static const PropertyList nothing;
  const PropertyList* found = find(key);
  return found ? *found : nothing;
}

}  // namespace engine
