#pragma once

#include <string>
#include <vector>

#include "engine/ui/TouchGroup.h"

/// One line of a conversation.
struct StoryInfo {
  int apear_time = 0;  ///< Milliseconds into the wave.
  int calm = 0;        ///< The speaker's side: 0 left, 1 right.
  int head_id = 0;
  int apear_scene = 0;  ///< The wave, from 1.
  int guide_order = 0;  ///< The group, in the opening story.
  std::string name;
  std::string dialog;
};

/// What the stage stories and the opening story share: the lines, and the board that shows one for each touch. The battle
/// screen owns it.
class StoryOverlay : public engine::TouchGroup {
public:
  bool hasLines() const { return !m_lines.empty(); }
  /// Whether the battle waits for the story.
  virtual bool isShow() const = 0;
  /// Whether the next group of lines belongs to this moment of the battle. `wave` counts from 1.
  virtual bool isDue(int wave, int frame, int milliseconds) const = 0;
  /// Brings up a group, or ends it.
  virtual void ShowTime(bool show) = 0;

  void ccTouchEnded(const engine::Touch& touch) override;

protected:
  /// Takes the lines that the story table has for this stage.
  explicit StoryOverlay(int tollgateId);

  virtual void Next() = 0;
  const StoryInfo& line() const { return m_lines[m_lineIndex]; }
  bool isLastLine() const { return m_lineIndex + 1 >= m_lines.size(); }
  /// Goes to a line, or to the last one of a story that is shorter.
  void skipTo(std::size_t index);
  void UpdateInfo();
  /// Appears with the current line, or disappears.
  void present(bool shown);
  static void resumeBattle();

  std::vector<StoryInfo> m_lines;
  std::size_t m_lineIndex = 0;
};
