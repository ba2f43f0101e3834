/*
 * Collects the rows that describe the game's screens, finds them by name and opens them through a
 * ScreenHand. isShowing looks at the other side, the node tree of the running scene.
 */
#include "shell/ScreenRegistry.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "shell/FeatureEdges.h"

void ScreenRegistry::add(ScreenRow row) { m_rows.push_back(std::move(row)); }

// The rows go into a registry of their own first, so that the family is stamped on these alone and
// not on rows added earlier.
void ScreenRegistry::addFamily(const std::string& family, void (*add)(ScreenRegistry& registry)) {
  ScreenRegistry rows;
  add(rows);
  for (ScreenRow& row : rows.m_rows) {
    row.family = family;
    m_rows.push_back(std::move(row));
  }
}

// The first row of that name wins. The pointer leads into the vector, so a later add may
// invalidate it.
const ScreenRow* ScreenRegistry::find(std::string_view name) const {
  const auto row = std::ranges::find(m_rows, name, &ScreenRow::name);
  return row == m_rows.end() ? nullptr : &*row;
}

const ScreenRegistry& screenRegistry() {
  static const ScreenRegistry registry = collectEdges<ScreenRegistry>();
  return registry;
}

bool isShowing(const std::function<bool(const engine::Node&)>& isWanted) {
  const auto search = [&](const auto& self, const engine::Node& node) -> bool {
    // An undrawn node ends the search of its whole branch, so a match inside a hidden window does
    // not count.
    if (!node.isDrawn()) return false;
    if (isWanted(node)) return true;
    return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return self(self, *child); });
  };
  const engine::Scene* scene = engine::director().getRunningScene();
  return scene && search(search, *scene);
}

std::function<void(ScreenHand&)> byHelper(std::function<void()> show) {
  return [show = std::move(show)](ScreenHand& hand) {
    show();
    hand.settle();
  };
}

// A Launch row gets the hand untouched, since logging in would run past the screen it wants.
void openScreen(const ScreenRow& row, ScreenHand& hand) {
  if (row.start == ScreenStart::Town) hand.logIn();
  row.open(hand);
}
