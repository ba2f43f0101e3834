#pragma once

#include <optional>

#include "ui/icons/IconLabels.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/Stars.h"

struct PetItem;

/// A pet on a card with its level on top, for the strips from which one is picked for feeding or growth. Its parent owns it.
class PetIconFeed : public engine::ImageView {
public:
  static PetIconFeed* create() { return engine::create<PetIconFeed>(); }
  static PetIconFeed* create(int configId, int stars, int level, int advance, bool selected, bool inTeam);
  bool init() override;

  /// The icon remembers the pet's id; `getData` gives null once the store has let the pet go. It does not redraw itself: refill
  /// or remove the icon when the pet changes.
  void setData(PetItem* pet);
  PetItem* getData() const;
  void SetInfo(int stars, int level, int advance);

  /// A selected icon glows, and hides its red point.
  void SetSele(bool selected);
  bool isSelected() const { return m_isSelected; }
  void addRedPoint();
  void hideRedPoint();
  void addFightFlag();

protected:
  IconImage* m_photo = nullptr;
  ColorBox* m_frame = nullptr;
  engine::AtlasLabel* m_level = nullptr;
  Stars* m_stars = nullptr;

private:
  engine::ImageView* m_glow = nullptr;
  engine::ImageView* m_redPoint = nullptr;
  engine::ImageView* m_fightFlag = nullptr;
  std::optional<int> m_petId;
  bool m_isSelected = false;
};
