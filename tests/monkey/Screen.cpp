/*
 * Walks the drawn part of a stage's scene tree and gathers class names into a sorted set. Both
 * queries share one recursive walk and differ only in whether passers count; without a scene they
 * return an empty set.
 */
#include "tests/monkey/Screen.h"

#include <cxxabi.h>

#include <cstdlib>

#include "activity/ActivityBase.h"
#include "shell/WaitingLayer.h"
#include "tests/harness/Stage.h"
#include "ui/UIDialogLayer.h"

using namespace engine;

namespace {

std::string classOf(const Node& node) {
  // The demangler allocates its result with malloc, hence the release through free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name.get();
}

/// Message dialogs and the spinner come and go over any screen.
enum class Passers { LeftOut, Counted };

void collect(const Node& node, Screen& screen, Passers passers) {
  // An undrawn node hides its whole subtree from the walk.
  if (!node.isDrawn()) return;
  // The activity panel on show counts as a screen of its own, unless it is the common one.
  const bool isOwnPanel = dynamic_cast<const ActivityBase*>(&node) && typeid(node) != typeid(ActivityBase);
  if (dynamic_cast<const Layer*>(&node) || !node.getParent() || isOwnPanel) {
    const bool isPasser = dynamic_cast<const UIDialogLayer*>(&node) || dynamic_cast<const WaitingLayer*>(&node);
    // Returning here also skips whatever the passer holds, such as layers nested in a dialog.
    if (isPasser && passers == Passers::LeftOut) return;
    // Engine classes go unnamed, but their children are still visited. Two layers of one class
    // leave a single entry.
    if (std::string name = classOf(node); !name.starts_with("engine::")) screen.insert(std::move(name));
  }
  for (const Node* child : node.getChildren()) collect(*child, screen, passers);
}

}  // namespace

Screen currentScreen(const Stage& stage) {
  Screen screen;
  if (stage.scene()) collect(*stage.scene(), screen, Passers::LeftOut);
  return screen;
}

Screen windowsShown(const Stage& stage) {
  Screen screen;
  if (stage.scene()) collect(*stage.scene(), screen, Passers::Counted);
  return screen;
}

std::string describe(const Screen& screen) {
  std::string text;
  for (const std::string& name : screen) text += (text.empty() ? "" : ", ") + name;
  return text;
}
