#pragma once

#include "ui/icons/ISelect.h"
#include "ui/icons/PetSmallIcon.h"

// A cell points at a record that its store owns, so a screen refills or removes its cells when the store changes.
// The list owns the cells.

struct PetChipItem;
struct PetItem;

/// One of the player's pets, marked if it is in the team or has a mega form.
class PetBagCell : public PetSmallIcon {
public:
  static PetBagCell* create() { return engine::create<PetBagCell>(); }

  void setData(PetItem* pet);
  PetItem* getData() const { return m_pet; }
  void alwaysHideFightFlag(bool hide);

private:
  void updateMegaMark();
  void updateFightFlag();

  PetItem* m_pet = nullptr;
  engine::ImageView* m_fightFlag = nullptr;
  engine::ImageView* m_megaMark = nullptr;
  bool m_hidesFightFlag = false;
};

/// A pet that can be selected.
class PetTempCell : public PetBagCell, public ISelect {
public:
  static PetTempCell* create() { return engine::create<PetTempCell>(); }
  bool init() override;
};

/// The player's chips of one pet, lit once there are enough.
class PetPieceCell : public PetChipPhotoIcon {
public:
  static PetPieceCell* create() { return engine::create<PetPieceCell>(); }
  bool init() override;

  void setData(PetChipItem* chip);
  PetChipItem* getData() const { return m_chip; }

private:
  NameLabel* m_name = nullptr;
  PetChipItem* m_chip = nullptr;
};
