#pragma once

#include "engine/ui/ImageView.h"

/// A player's avatar in a round frame. Its parent owns it.
class RoleIcon : public engine::Widget {
public:
  static RoleIcon* create() { return engine::create<RoleIcon>(); }
  bool init() override;

  int getIconId() const { return m_iconId; }
  void setIconId(int iconId);

private:
  engine::ImageView* m_head = nullptr;
  int m_iconId = 0;
};
