/*
 * Runs a figure through its movements: each scheduled step moves a progress value on and tells the
 * listeners what it passed, and drawing works out the poses anew from that progress. No pose is
 * kept between frames, so playing, pausing and stopping only set flags and counters. A listener
 * may start another movement or remove the figure in the middle of a step, so announcements report
 * back whether the same run goes on, and the step ends early where it does not.
 */
#include "engine/armature/Armature.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;
/// Frame times that add up to a movement's length may fall short of it by rounding.
constexpr float kEndOfRound = 1 - 1e-4f;

// An unknown name gets data without parts or movements rather than null, so that the methods can
// use `m_data` unchecked.
std::shared_ptr<const ArmatureData> dataNamed(std::string_view name) {
  if (auto data = findArmatureData(name)) return data;
  reportMissing("armature", name);
  return std::make_shared<const ArmatureData>(ArmatureData{std::string(name), {}, {}});
}

}  // namespace

Armature* Armature::load(std::string_view name, std::string_view folder) {
  const std::string step = '/' + std::string(name);
  addArmatureFile(std::string(folder) + step + step + ".ExportJson", Decoding::WhenDrawn);
  return create(name);
}

Armature::Armature(std::string_view name) : m_data(dataNamed(name)), m_hiddenParts(m_data->parts.size()) {
  setName(std::string(name));
  setPlacement(Placement::OriginAtAnchor);
  if (!m_data->movements.empty()) m_movement = &m_data->movements.front();
  const Rect bounds = m_data->bounds();
  if (bounds.isEmpty()) return;
  m_corner = bounds.origin;
  Node::setContentSize(bounds.size);
  // The anchor is the figure's origin as a share of the content: bounds from (-30, -10) with a
  // size of 60 by 100 give (0.5, 0.1). Empty bounds have returned above, since their size would be
  // divided by here.
  setAnchorPoint({-m_corner.x / bounds.size.width, -m_corner.y / bounds.size.height});
}

void Armature::play(std::string_view name, Loop loop) {
  const ArmatureData::Movement* movement = m_data->findMovement(name);
  if (!movement) return reportMissing("movement", m_data->name + ": " + std::string(name));
  start(*movement, loop);
}

void Armature::playByIndex(int index, Loop loop) {
  if (index < 0 || index >= std::ssize(m_data->movements)) {
    return reportMissing("movement", m_data->name + ": number " + std::to_string(index));
  }
  start(m_data->movements[index], loop);
}

void Armature::start(const ArmatureData::Movement& movement, Loop loop) {
  m_movement = &movement;
  m_loops = loop == Loop::AsAuthored ? movement.loops : loop == Loop::Forever;
  m_progress = 0;
  m_nextEvent = 0;
  m_playing = true;
  m_paused = m_startAnnounced = m_roundEnded = false;
  // Changes also when the same movement is played again, which the movement's pointer alone would
  // not show to `isStillRunning`.
  ++m_run;
}

void Armature::onEnter() {
  Node::onEnter();
  schedule(&Armature::advance);
}

void Armature::advance(float seconds) {
  if (!m_playing || m_paused) return;
  if (!std::exchange(m_startAnnounced, true) && !announce(MovementEvent::Start)) return;
  // A round's last pose stands until now, so that a listener that pauses at its end keeps a fallen creature down.
  if (std::exchange(m_roundEnded, false)) {
    // What ran over carries on: a round that ended at 1.25 starts the next at 0.25. A step longer
    // than several rounds still counts as one, with its events and `LoopComplete` announced once.
    m_progress = std::fmod(std::max(m_progress, 1.f), 1.f);
    m_nextEvent = 0;
  }
  m_progress += seconds * m_speed / m_movement->seconds;
  if (m_progress >= kEndOfRound) m_progress = std::max(m_progress, 1.f);
  // If a frame event's listener pauses in the last step of a round, the end stays unannounced
  // until the first step after resuming.
  if (!announceFrameEvents() || m_progress < 1) return;

  m_roundEnded = true;
  // Set before the listener is called, so that a `play` made in it is not undone, and
  // `getCurrentMovement` is already empty at `Complete`.
  m_playing = m_loops;
  announce(m_loops ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

bool Armature::announce(MovementEvent event) {
  const int run = m_run;
  // A copy, since the listener may replace itself.
  if (const MovementListener listener = m_movementListener) listener(this, event, m_movement->name);
  return isStillRunning(run);
}

bool Armature::announceFrameEvents() {
  const int run = m_run;
  const auto frameAt = [this](float time) {
    // An event at 0.5 of a movement of 2 seconds stands at frame 60. The current frame may lie
    // past the last one, as the progress is not capped here.
    return static_cast<int>(std::lround(time * m_movement->seconds * kFramesPerSecond));
  };
  while (m_nextEvent < m_movement->events.size() && m_movement->events[m_nextEvent].time <= m_progress) {
    // Counted on before the call, so that a listener that pauses does not get the event again, and
    // one that plays afresh keeps its count of 0.
    const ArmatureData::Event& event = m_movement->events[m_nextEvent++];
    if (const FrameListener listener = m_frameListener) listener(this, event.name, frameAt(event.time), frameAt(m_progress));
    if (!isStillRunning(run)) return false;
  }
  return true;
}

void Armature::setPartVisible(std::string_view part, bool visible) {
  if (const std::optional<std::size_t> index = m_data->findPart(part)) m_hiddenParts[*index] = !visible;
}

std::optional<Rect> Armature::partBounds(std::string_view part) const {
  const std::optional<std::size_t> index = m_data->findPart(part);
  if (!index || !isShown(*index)) return std::nullopt;
  return placeParts()[*index].transform.apply(m_data->parts[*index].place);
}

bool Armature::isShown(std::size_t part) const {
  return m_data->parts[part].picture && m_movement->tracks[part] && !m_hiddenParts[part];
}

// Goes through the parts once, parents first, so `placed.size()` is the index of the part at hand.
// Parts that are not shown are placed too, because their children hang on them.
std::vector<Armature::PlacedPart> Armature::placeParts() const {
  const PlacedPart figure{Transform::of(localBounds().origin - m_corner, {m_partsScale, m_partsScale})};
  std::vector<PlacedPart> placed;
  placed.reserve(m_data->parts.size());
  for (const ArmatureData::Part& part : m_data->parts) {
    const std::optional<Track>& track = m_movement->tracks[placed.size()];
    const Pose pose = track ? part.rest.movedBy(track->at(std::min(m_progress, 1.f))) : part.rest;
    const PlacedPart& parent = part.parent ? placed[*part.parent] : figure;
    placed.push_back({parent.transform * Transform::of(pose.position, pose.scale, pose.rotation), parent.opacity * pose.opacity});
  }
  return placed;
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
  const std::vector<PlacedPart> placed = placeParts();
  for (std::size_t index = 0; index < placed.size(); ++index) {
    if (!isShown(index)) continue;
    DrawState own{state.transform * placed[index].transform, state.color, state.grey};
    // Easing can carry an opacity past 1, and 1.1 times an alpha of 255 would not fit the byte.
    own.color.a = static_cast<std::uint8_t>(state.color.a * std::clamp(placed[index].opacity, 0.f, 1.f));
    if (own.color.a > 0) renderer.drawPicture(m_data->parts[index].picture, m_data->parts[index].place, own);
  }
}

}  // namespace engine
