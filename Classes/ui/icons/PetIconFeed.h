#pragma once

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

  /// The pet stays its store's: refill or remove the icon when it goes.
  void setData(PetItem* pet);
  PetItem* getData() const { return m_pet; }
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
  PetItem* m_pet = nullptr;
  bool m_isSelected = false;
};
