#include "engine/ui/Lookup.h"

#include "engine/core/Log.h"

namespace engine {

Node* LookupBase::search(const Node& root, const NodeKey& key, Depth depth, TypeTest isWanted) {
  std::vector<const Node*> parents{&root};
  // The list serves as the queue of a breadth-first walk. It is indexed because adding to it may
  // move its storage.
  for (size_t next = 0; next < parents.size(); ++next) {
    for (Node* child : parents[next]->getChildren()) {
      if (key.matches(*child) && isWanted(child)) return child;
      if (depth == Depth::Descendants && !child->getChildren().empty()) parents.push_back(child);
    }
  }
  return nullptr;
}

Node* LookupBase::require(const Node& root, const NodeKey& key, Depth depth, TypeTest isWanted, Maker makeStandIn) const {
  if (Node* found = search(root, key, depth, isWanted)) return found;

  const std::string name = key.toString();
  for (auto [standIn, end] = m_standIns.equal_range(name); standIn != end; ++standIn) {
    if (isWanted(standIn->second)) return standIn->second;
  }
  const bool hasOtherType = search(root, key, depth, [](const Node*) { return true; }) != nullptr;
  reportMissing(hasOtherType ? "widget of the right type" : "widget",
                root.getName().empty() ? name : name + " in " + root.getName());
  Node* standIn = makeStandIn();
  if (standIn) standIn->setName(name);
  return m_standIns.emplace(name, standIn)->second;
}

}  // namespace engine
