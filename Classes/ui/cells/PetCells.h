#pragma once

#include <optional>

#include "ui/icons/ISelect.h"
#include "ui/icons/PetSmallIcon.h"

// A cell remembers the id of the record it shows, and `getData` looks it up in the store: null once the record is gone. It
// does not redraw itself, so a screen refills or removes its cells when the store changes. The list owns the cells.

struct PetChipItem;
struct PetItem;

/// One of the player's pets, marked if it is in the team or has a mega form.
class PetBagCell : public PetSmallIcon {
public:
  static PetBagCell* create() { return engine::create<PetBagCell>(); }

  /// Null changes nothing.
  void setData(PetItem* pet);
  PetItem* getData() const;
  void alwaysHideFightFlag(bool hide);

private:
  void updateMegaMark(const PetItem& pet);
  void updateFightFlag(const PetItem* pet);

  std::optional<int> m_petId;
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
  PetChipItem* getData() const;

private:
  NameLabel* m_name = nullptr;
  std::optional<int> m_chipId;
};
