/*
 * Sends typed text to the one attached target, and the back and menu keys to layers of the running
 * scene. `attached` is the state that all targets share: attaching sets it, and detaching or the
 * target's destructor clears it. While it is null, typed text is dropped.
 */
#include "engine/scene/Keyboard.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

TextInputTarget* attached = nullptr;

void collectKeypadLayers(Node& node, std::vector<RefPtr<Layer>>& layers) {
  if (auto* layer = dynamic_cast<Layer*>(&node); layer && layer->isKeypadEnabled()) layers.emplace_back(layer);
  for (Node* child : node.getChildren()) collectKeypadLayers(*child, layers);
}

void press(void (Layer::*key)()) {
  const AutoreleasePool pool;
  std::vector<RefPtr<Layer>> layers;
  if (Scene* scene = director().getRunningScene()) collectKeypadLayers(*scene, layers);
  for (Layer* layer : layers) {
    // The list was gathered beforehand and holds references, so a handler may change the scene; a
    // layer that an earlier handler took out is skipped.
    if (layer->isRunning()) (layer->*key)();
  }
}

}  // namespace

TextInputTarget::~TextInputTarget() {
  if (attached == this) attached = nullptr;
}

bool TextInputTarget::attachWithIME() {
  if (attached == this) return true;
  // The holder is asked last, so a target that declines leaves it attached.
  if (!canAttachWithIME() || (attached && !attached->detachWithIME())) return false;
  attached = this;
  didAttachWithIME();
  return true;
}

bool TextInputTarget::detachWithIME() {
  if (attached != this || !canDetachWithIME()) return false;
  attached = nullptr;
  didDetachWithIME();
  return true;
}

bool TextInputTarget::isAttachedWithIME() const { return attached == this; }

namespace keyboard {

bool isWanted() { return attached != nullptr; }

void type(std::string_view text) {
  const AutoreleasePool pool;
  if (attached) attached->insertText(text);
}

void deleteBackward() {
  const AutoreleasePool pool;
  if (attached) attached->deleteBackward();
}

void pressBack() { press(&Layer::keyBackClicked); }

void pressMenu() { press(&Layer::keyMenuClicked); }

}  // namespace keyboard
}  // namespace engine
