#pragma once

#include "data/GlodalPVP.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TouchGroup.h"

/// The player's last arena fights, as the history store holds them, newest first. The arena screen owns it and closes it; it
/// is built once, so a fight that arrives meanwhile shows the next time.
class CCPvPHistoryLayer : public engine::TouchGroup {
public:
  static CCPvPHistoryLayer* create() { return engine::create<CCPvPHistoryLayer>(); }
  CCPvPHistoryLayer();
};

/// One fight of the history: the other player, the outcome and the rank change, with its replay and share buttons, which
/// carry the fight's id as their tag.
class CCHistoryCell : public engine::ImageView {
public:
  static CCHistoryCell* create(const tagHistoryInfo& record) { return engine::create<CCHistoryCell>(record); }
  explicit CCHistoryCell(const tagHistoryInfo& record);

private:
  void OnRePlayer(engine::Widget* sender);
  void OnSendReport(engine::Widget* sender);

  int m_seed;
};
