#pragma once

#include "ui/icons/RoleIcon.h"

/// One avatar of the picker, with a frame that marks the chosen one. The picker's list owns it.
class RoleIconCell : public RoleIcon {
public:
  static RoleIconCell* create() { return engine::create<RoleIconCell>(); }
  bool init() override;

  void setSelect(bool selected);
  bool getSelect() const { return m_selected; }

private:
  engine::Node* m_frame = nullptr;
  bool m_selected = false;
};
