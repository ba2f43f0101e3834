#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;
using ActionPtr = std::shared_ptr<Action>;

/// The keys of the two programs that a node can be drawn with.
inline constexpr std::string_view kColorProgram = "ShaderPositionTextureColor";
inline constexpr std::string_view kGreyProgram = "ShaderPositionTextureGray";

/// How one node is drawn in this frame, with all that it inherits folded in.
struct DrawState {
  Transform transform;  ///< From the node's own space to the screen's.
  Color color;          ///< Tint and opacity.
  bool grey = false;
};

/// One element of the scene tree. Its parent owns it.
///
/// A node's own space starts at the bottom left of its content (a widget's: at its anchor point), and its children are placed
/// in that space. Its schedules and actions run only while it is in the running scene.
class Node : public Ref {
public:
  static constexpr int kNoTag = -1;

  static Node* create() { return engine::create<Node>(); }
  ~Node() override;
  virtual bool init() { return true; }

  Vec2 getPosition() const { return m_position; }
  float getPositionX() const { return m_position.x; }
  float getPositionY() const { return m_position.y; }
  void setPosition(Vec2 position) { m_position = position; }
  void setPositionX(float x) { m_position.x = x; }
  void setPositionY(float y) { m_position.y = y; }
  /// The point of the content, as fractions of its size, that stands at the position and about which the node scales and turns.
  Vec2 getAnchorPoint() const { return m_anchor; }
  void setAnchorPoint(Vec2 anchor) { m_anchor = anchor; }
  Size getContentSize() const { return m_size; }
  virtual void setContentSize(Size size) { m_size = size; }
  /// A negative scale mirrors.
  float getScale() const { return m_scale.x; }
  float getScaleX() const { return m_scale.x; }
  float getScaleY() const { return m_scale.y; }
  void setScale(float scale) { m_scale = {scale, scale}; }
  void setScaleX(float scale) { m_scale.x = scale; }
  void setScaleY(float scale) { m_scale.y = scale; }
  /// Degrees, clockwise.
  float getRotation() const { return m_rotation; }
  void setRotation(float degrees) { m_rotation = degrees; }

  bool isVisible() const { return m_visible; }
  void setVisible(bool visible) { m_visible = visible; }
  /// Whether the node and its children are drawn, provided that its parent is.
  virtual bool isDrawn() const { return m_visible; }
  /// The tint. It reaches the children only after `setCascadeColor(true)`.
  Color getColor() const { return {m_color.r, m_color.g, m_color.b}; }
  void setColor(Color tint) { m_color = {tint.r, tint.g, tint.b, m_color.a}; }
  void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }
  /// 0 to 255. It always reaches the children.
  int getOpacity() const { return m_color.a; }
  void setOpacity(int opacity);
  /// `kGreyProgram` draws this node, but not its children, in greys.
  void setShaderProgram(std::string_view key) { m_grey = key == kGreyProgram; }
  bool isGrey() const { return m_grey; }

  int getTag() const { return m_tag; }
  void setTag(int tag) { m_tag = tag; }
  const std::string& getName() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  /// Children with a negative z-order are drawn behind their parent. Among equals the last one added or reordered is on top.
  int getZOrder() const { return m_zOrder; }
  void setZOrder(int zOrder);

  /// A child that has a parent leaves it first, keeping its actions and schedules. Null is ignored.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  void addChild(Node* child, int zOrder, int tag);
  /// With `cleanup`, the actions and schedules of the removed subtree are stopped; without, they wait for its return.
  /// A removed node lives until the running callback, action or touch dispatch has ended.
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true) { removeChild(getChildByTag(tag), cleanup); }
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);

  Node* getParent() const { return m_parent; }
  /// In drawing order.
  const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
  /// The first child with this tag, or null.
  Node* getChildByTag(int tag) const;
  /// The first child with this tag that is a `T`, or null.
  template <class T>
  T* getChildByTag(int tag) const {
    for (Node* child : m_children) {
      if (T* typed = child->m_tag == tag ? dynamic_cast<T*>(child) : nullptr) return typed;
    }
    return nullptr;
  }

  /// Whether the node is in the running scene.
  bool isRunning() const { return m_running; }
  /// Overrides call the base, which passes the news on to the children.
  virtual void onEnter();
  virtual void onExit();
  /// Stops the actions and schedules of the whole subtree.
  void cleanup();

  /// The content's rectangle in the node's own space.
  Rect localBounds() const;
  /// The upright box around the content, in the parent's space.
  Rect boundingBox() const { return toParent().apply(localBounds()); }
  Transform toParent() const;
  Transform toWorld() const;
  Vec2 convertToWorldSpace(Vec2 local) const { return toWorld().apply(local); }
  Vec2 convertToNodeSpace(Vec2 world) const { return toWorld().inverse().apply(world); }
  /// Shifts all children, as a scroll view does.
  virtual Vec2 childOffset() const { return {}; }
  /// The rectangle of the node's own space outside which neither it nor its children are drawn.
  virtual std::optional<Rect> clipRect() const { return std::nullopt; }

  /// The action starts from the node's present state and takes its first step in the next frame. An action runs on one node
  /// at a time.
  void runAction(ActionPtr action, int tag = kNoTag);
  void stopActionByTag(int tag);
  void stopAllActions();
  int numberOfRunningActions() const;
  /// Freeze this node alone, not its children, until they are resumed or it enters a scene again.
  void pauseActions() { m_actionsPaused = true; }
  void resumeActions() { m_actionsPaused = false; }
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  /// Called every frame after `scheduleUpdate`.
  virtual void update(float /*seconds*/) {}
  void scheduleUpdate() { schedule(&Node::update); }
  void unscheduleUpdate() { unschedule(&Node::update); }
  /// Scheduling a callback again replaces it.
  void schedule(CallbackKey key, Scheduler::Callback callback, Timing timing = {});
  template <class T>
  void schedule(void (T::*method)(float), Timing timing) {
    schedule(
        method, [this, method](float seconds) { (static_cast<T*>(this)->*method)(seconds); }, timing);
  }
  template <class T>
  void schedule(void (T::*method)(float), float interval = 0) {
    schedule(method, Timing{.interval = interval});
  }
  template <class T>
  void scheduleOnce(void (T::*method)(float), float delay = 0) {
    schedule(method, Timing::once(delay));
  }
  void unschedule(const CallbackKey& key) { scheduler().unschedule(this, key); }
  void unscheduleAll() { scheduler().unscheduleAll(this); }
  bool isScheduled(const CallbackKey& key) const { return scheduler().isScheduled(this, key); }

  /// Draws the subtree. `parent` is the state that the parent hands down.
  void visit(Renderer& renderer, const DrawState& parent);

protected:
  /// What the position and the origin of the node's own space refer to.
  enum class Placement {
    Anchored,          ///< The anchor point stands at the position; the own space starts at the content's corner.
    OriginAtAnchor,    ///< The own space starts at the anchor point too: widgets.
    PositionAtCorner,  ///< The corner stands at the position, and the anchor is only the pivot: layers and scenes.
  };
  void setPlacement(Placement placement) { m_placement = placement; }

  /// Draws the node's own content, in its own space.
  virtual void draw(Renderer&, const DrawState&) {}

private:
  friend class ActionRunner;

  struct RunningAction {
    ActionPtr action;  ///< Null once it has ended or been stopped.
    int tag;
    bool isNew;
  };

  void insertInOrder(RefPtr<Node> child);
  Vec2 anchorInPoints() const { return {m_anchor.x * m_size.width, m_anchor.y * m_size.height}; }

  Vec2 m_position;
  Vec2 m_anchor;
  Vec2 m_scale{1, 1};
  Size m_size;
  float m_rotation = 0;
  Color m_color;
  int m_zOrder = 0;
  int m_tag = kNoTag;
  Placement m_placement = Placement::Anchored;
  bool m_visible = true;
  bool m_grey = false;
  bool m_cascadeColor = false;
  bool m_running = false;
  bool m_schedulesPaused = true;
  bool m_actionsPaused = true;
  bool m_enlisted = false;
  std::string m_name;
  Node* m_parent = nullptr;
  std::vector<RefPtr<Node>> m_children;
  std::vector<RunningAction> m_actions;
};

/// Whether `upper` is drawn after, and so over, `lower`. Both are in the same tree.
bool isDrawnAbove(const Node& upper, const Node& lower);

}  // namespace engine
