#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

/// A node as large as the window, placed by its corner, that can take touches and keys while it is in the running scene.
/// Being invisible does not stop either.
class Layer : public Node {
public:
  static Layer* create() { return engine::create<Layer>(); }
  Layer();

  bool isTouchEnabled() const { return m_touchEnabled; }
  virtual void setTouchEnabled(bool enabled);
  /// Lower numbers are served first.
  int getTouchPriority() const { return m_touchPriority; }
  void setTouchPriority(int priority);
  /// Runs whenever the layer starts to listen. By default it registers at the layer's priority, swallowing what it claims.
  virtual void registerWithTouchDispatcher();

  /// True claims the touch, and only then do its other events follow.
  virtual bool ccTouchBegan(const Touch&) { return false; }
  virtual void ccTouchMoved(const Touch&) {}
  virtual void ccTouchEnded(const Touch&) {}
  virtual void ccTouchCancelled(const Touch&) {}

  bool isKeypadEnabled() const { return m_keypadEnabled; }
  void setKeypadEnabled(bool enabled) { m_keypadEnabled = enabled; }
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}

  void onEnter() override;
  void onExit() override;

private:
  int m_touchPriority = 0;
  bool m_touchEnabled = false;
  bool m_keypadEnabled = false;
};

/// A layer filled with one colour, whose alpha leaves the children opaque.
class LayerColor : public Layer {
public:
  static LayerColor* create(Color fill) { return engine::create<LayerColor>(fill); }
  explicit LayerColor(Color fill) : m_fill(fill) {}

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  Color m_fill;
};

/// Owns several pages and has one of them as its child. The others take no touches, and their schedules and actions wait.
class LayerMultiplex : public Layer {
public:
  /// Shows the first page.
  static LayerMultiplex* create(const std::vector<Node*>& pages) { return engine::create<LayerMultiplex>(pages); }
  explicit LayerMultiplex(const std::vector<Node*>& pages) : m_pages(pages.begin(), pages.end()) { switchTo(0); }

  void switchTo(std::size_t page);

private:
  std::vector<RefPtr<Node>> m_pages;
  Node* m_shown = nullptr;
};

/// The root of a tree of nodes. The director owns the running one.
class Scene : public Node {
public:
  static Scene* create() { return engine::create<Scene>(); }
  Scene();
};

}  // namespace engine
