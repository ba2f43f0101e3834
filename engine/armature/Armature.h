#pragma once

#include <functional>

#include "engine/armature/ArmatureCache.h"
#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

enum class MovementEvent {
  Start = 0,         ///< In the first frame after `play`.
  Complete = 1,      ///< A movement that does not loop has ended.
  LoopComplete = 2,  ///< A looping movement has come to the end of a round.
};

/// A figure of pictures that plays key-framed movements, while it is in the running scene. Its parent owns it.
///
/// Its content is the figure at rest, and its anchor starts out at the figure's origin (a creature's feet), from where its
/// children are placed too. Tint, opacity and the grey program reach all its parts. A listener may do anything to it: play
/// another movement, pause it in the last pose, or remove it.
class Armature : public Node {
public:
  using MovementListener = std::function<void(Armature*, MovementEvent, const std::string& movement)>;
  /// `originFrame` is where the event stands in the movement, and `currentFrame` where the movement was when it came to it.
  using FrameListener = std::function<void(Armature*, const std::string& event, int originFrame, int currentFrame)>;

  enum class Loop { AsAuthored, Once, Forever };

  /// From a file that `addArmatureFile` has added. An unknown name is reported, and gives an armature with nothing in it.
  static Armature* create(std::string_view name) { return engine::create<Armature>(name); }
  /// Adds "FOLDER/NAME/NAME.ExportJson", where the package keeps the armature of that name, and creates it.
  static Armature* load(std::string_view name, std::string_view folder = "animation");
  explicit Armature(std::string_view name);

  bool hasMovement(std::string_view name) const { return m_data->findMovement(name) != nullptr; }
  /// Starts the movement afresh, also after a pause. An unknown one is reported and changes nothing.
  void play(std::string_view name, Loop loop = Loop::AsAuthored);
  void playByIndex(int index, Loop loop = Loop::AsAuthored);
  /// The movement that is playing or paused; empty once it has completed or been stopped.
  std::string getCurrentMovement() const { return m_playing ? m_movement->name : std::string(); }

  /// These leave the figure in its pose, and its node actions alone.
  void pauseAnimation() { m_paused = true; }
  void resumeAnimation() { m_paused = false; }
  void stopAnimation() { m_playing = false; }
  bool isAnimationPaused() const { return m_paused; }

  float getSpeedScale() const { return m_speed; }
  void setSpeedScale(float speed) { m_speed = speed; }

  void setMovementListener(MovementListener listener) { m_movementListener = std::move(listener); }
  void setFrameListener(FrameListener listener) { m_frameListener = std::move(listener); }

  /// Hides or shows the picture of one part, if there is such a part.
  void setPartVisible(std::string_view part, bool visible);
  /// Swells the whole figure about its origin, while the node keeps its own scale and size.
  void setPartsScale(float scale) { m_partsScale = scale; }
  float getPartsScale() const { return m_partsScale; }
  /// The box around a part's picture in the armature's own space, as it is drawn now; nothing while it is not.
  std::optional<Rect> partBounds(std::string_view part) const;

  void onEnter() override;

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  struct PlacedPart {
    Transform transform;
    float opacity = 1;
  };

  void start(const ArmatureData::Movement& movement, Loop loop);
  void advance(float seconds);
  /// These return whether the same run of the movement goes on afterwards.
  bool announce(MovementEvent event);
  bool announceFrameEvents();
  bool isStillRunning(int run) const { return m_run == run && m_playing && !m_paused && isRunning(); }

  std::vector<PlacedPart> placeParts() const;
  bool isShown(std::size_t part) const;

  std::shared_ptr<const ArmatureData> m_data;
  Vec2 m_corner;  ///< Of the content, from the figure's origin.
  std::vector<bool> m_hiddenParts;
  float m_partsScale = 1;
  float m_speed = 1;
  MovementListener m_movementListener;
  FrameListener m_frameListener;

  const ArmatureData::Movement* m_movement = nullptr;
  float m_progress = 0;  ///< From 0 to 1 through the present round.
  std::size_t m_nextEvent = 0;
  int m_run = 0;  ///< Counts the calls of `play`, to tell when a listener has made one.
  bool m_loops = false;
  bool m_playing = false;
  bool m_paused = false;
  bool m_startAnnounced = false;
  bool m_roundEnded = false;
};

}  // namespace engine
