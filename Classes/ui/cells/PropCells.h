#pragma once

#include <optional>

#include "ui/icons/ISelect.h"
#include "ui/icons/PropIcon.h"

// A cell remembers the id of the record it shows, and `getData` looks it up in the store: null once the record is gone. It
// does not redraw itself, so a screen refills or removes its cells when the store changes. The list owns the cells.

struct Prop;
struct PropChip;

/// The player's stock of one item.
class PropBagCell : public PropIcon {
public:
  static PropBagCell* create() { return engine::create<PropBagCell>(); }

  void setData(Prop* item);
  Prop* getData() const;

private:
  std::optional<int> m_itemId;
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
  PropChip* getData() const;

private:
  NameLabel* m_name = nullptr;
  std::optional<int> m_chipId;
};
