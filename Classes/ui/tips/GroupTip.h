#pragma once

#include <array>

#include "engine/ui/TouchGroup.h"

namespace engine {
class Label;
}
class PetSmallIcon;

/// The tip of a pet combination: what it gives, and its members, grey while the player lacks them. The scene owns it from
/// `show` until `close`.
class GroupTip : public engine::TouchGroup {
public:
  static void show(int groupId, engine::Vec2 point);
  static void close();
  /// Has the loader ready the tip's pictures, for a screen that can show it: its members may be grey, whose pictures no other
  /// screen of the way shows, and a sheet of them takes the frame that opens the tip milliseconds to make.
  static void readyAhead();

  bool init() override;
  void setGroup(int groupId);
  void replacePos(engine::Vec2 point);

private:
  static constexpr int kPlaces = 5;

  std::array<PetSmallIcon*, kPlaces> m_icons{};
  engine::Label* m_description = nullptr;
  engine::Widget* m_panel = nullptr;
};
