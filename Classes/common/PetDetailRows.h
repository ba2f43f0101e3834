#pragma once

#include "engine/ui/ImageView.h"

namespace engine {
class Label;
}

// The rows of the pet detail pop-up's lists. The pop-up places them; they take no touches, and the list owns them.

/// What every row shows: a name and a text, which each kind of row places and colours itself.
class PetDetailTextRow : public engine::ImageView {
public:
  engine::Label* nameLabel() const { return m_name; }
  engine::Label* textLabel() const { return m_text; }

protected:
  engine::Label* m_name = nullptr;
  engine::Label* m_text = nullptr;
};

/// A skill: its icon, name plate and description. The big row is the super skill; a skill the pet lacks has a grey name.
class skillcell : public PetDetailTextRow {
public:
  static skillcell* create() { return engine::create<skillcell>(); }
  static skillcell* create(int skillId, bool big, bool owned);
  ~skillcell() override;
  bool init() override;

private:
  engine::ImageView* m_icon = nullptr;
};

/// A trait (texing), the special of one advance step: pale yellow text once the pet's advance has reached it, grey before.
class texingCell : public PetDetailTextRow {
public:
  static texingCell* create() { return engine::create<texingCell>(); }
  static texingCell* createTexing(int specialId, bool active);
  ~texingCell() override;
  bool init() override;
};

/// A group bonus (zuhe): its name, its text and up to five pets, each lit once the team or the handbook fills its place.
class zuheCell : public PetDetailTextRow {
public:
  static zuheCell* create() { return engine::create<zuheCell>(); }
  static zuheCell* createGroup(int groupId);
  ~zuheCell() override;
  bool init() override;
};
