/*
 * Passes each declaration on to the one table this object was built for and ignores the others,
 * whose pointers are null. So a folder's single function can run once for each table.
 */
#include "shell/FeatureEdges.h"

#include "shell/ScreenRegistry.h"

void FeatureEdges::door(Feature feature, const char* name, bool (*shows)(), void (*open)(int target)) {
  if (m_doors) m_doors->push_back({feature, name, shows, open, {}});
}

void FeatureEdges::readyAhead(Feature feature, std::initializer_list<void (*)()> steps) {
  if (!m_doors) return;
  // A feature without a door at this point matches nothing, and its steps are dropped silently.
  for (Door& door : *m_doors)
    if (door.feature == feature) door.readyAhead = steps;
}

void FeatureEdges::replies(void (*add)(HubRoutes& routes)) {
  if (m_routes) add(*m_routes);
}

void FeatureEdges::screens(const char* family, void (*add)(ScreenRegistry& registry)) {
  if (m_registry) m_registry->addFamily(family, add);
}
