#pragma once

#include "ui/icons/ISelect.h"
#include "ui/icons/PropIcon.h"

// A cell points at a record that its store owns, so a screen refills or removes its cells when the store changes.
// The list owns the cells.

struct Prop;
struct PropChip;

/// The player's stock of one item.
class PropBagCell : public PropIcon {
public:
  static PropBagCell* create() { return engine::create<PropBagCell>(); }

  void setData(Prop* item);
  Prop* getData() const { return m_item; }

private:
  Prop* m_item = nullptr;
};

/// An item that can be selected.
class PropTempCell : public PropBagCell, public ISelect {
public:
  static PropTempCell* create() { return engine::create<PropTempCell>(); }
  bool init() override;
};

/// The player's stock of one item chip, above the name of the item that it makes.
class PropChipCell : public PropChipIcon {
public:
  static PropChipCell* create() { return engine::create<PropChipCell>(); }
  bool init() override;

  void setData(PropChip* chip);
  PropChip* getData() const { return m_chip; }

private:
  NameLabel* m_name = nullptr;
  PropChip* m_chip = nullptr;
};
