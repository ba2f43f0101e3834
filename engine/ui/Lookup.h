#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

class Widget;

/// What a node is looked up by: its name or its tag. It borrows the name for the length of the call.
class NodeKey {
public:
  NodeKey(int tag) : m_tag(tag) {}
  NodeKey(const char* name) : m_name(name) {}
  NodeKey(std::string_view name) : m_name(name) {}
  NodeKey(const std::string& name) : m_name(name) {}

  bool matches(const Node& node) const { return m_tag ? node.getTag() == *m_tag : node.getName() == m_name; }
  std::string toString() const { return m_tag ? "tag " + std::to_string(*m_tag) : std::string(m_name); }

private:
  std::string_view m_name;
  std::optional<int> m_tag;
};

/// The part of `Lookup` that is the same for every type.
class LookupBase {
protected:
  enum class Depth { Children, Descendants };
  using TypeTest = bool (*)(const Node*);
  using Maker = Node* (*)();

  static Node* search(const Node& root, const NodeKey& key, Depth depth, TypeTest isWanted);
  Node* require(const Node& root, const NodeKey& key, Depth depth, TypeTest isWanted, Maker makeStandIn) const;

private:
  mutable std::multimap<std::string, RefPtr<Node>> m_standIns;
};

/// Typed look-up by name or tag, for widgets and touch groups. The first match of the right type wins.
template <class Self>
class Lookup : LookupBase {
public:
  /// A direct child. Never null: a missing one is reported, and a stand-in that is in no scene takes its place.
  template <class T = Widget>
  T* child(const NodeKey& key) const {
    return static_cast<T*>(require(self(), key, Depth::Children, isA<T>, make<T>));
  }
  /// The same among all descendants, breadth-first.
  template <class T = Widget>
  T* find(const NodeKey& key) const {
    return static_cast<T*>(require(self(), key, Depth::Descendants, isA<T>, make<T>));
  }

  /// For what may be absent: these give null and report nothing.
  template <class T = Widget>
  T* tryChild(const NodeKey& key) const {
    return static_cast<T*>(search(self(), key, Depth::Children, isA<T>));
  }
  template <class T = Widget>
  T* tryFind(const NodeKey& key) const {
    return static_cast<T*>(search(self(), key, Depth::Descendants, isA<T>));
  }

private:
  const Node& self() const { return static_cast<const Self&>(*this); }
  template <class T>
  static bool isA(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
  }
  template <class T>
  static Node* make() {
    return engine::create<T>();
  }
};

}  // namespace engine
