#pragma once

#include "engine/ui/TouchGroup.h"
#include "occupation/OccRecords.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

/// The map of one area: its nine lands, a glow on each free one and a bubble over each held one, with the holder's name and
/// face, or on the player's own land the time left of his hold. Its touches go to the occupation screen, which owns it as a
/// child and removes it.
class CCOccAreaLayer : public engine::TouchGroup {
public:
  static CCOccAreaLayer* create(OCCAreaLayerInfo area) { return engine::create<CCOccAreaLayer>(std::move(area)); }
  explicit CCOccAreaLayer(OCCAreaLayerInfo area) : m_areaInfo(std::move(area)) {}
  bool init() override;

  /// Shows land `slotNo` (1 to 9) taken or free, and leaves its record as it is.
  void OnUpdataArae(int slotNo, bool taken);
  void OnUpdataArae(int slotNo, OCCLandInfo land);
  /// The player has just taken this land; the land he held before on this map is free.
  void OnZhanlingSucc(int domainId);
  void OnRemoveMyLand();
  void updateRun(float);

  const OCCLandInfo& landAt(int slot) const { return m_areaInfo.lands.at(slot); }
  int myLandIndex() const { return m_myLandIndex; }
  bool isCountingDown() const { return m_countdownOn; }

private:
  int landNumber(int slot) const;
  engine::Widget* landWidget(const char* prefix, int slot) const;
  void showTaken(int slot, bool taken);
  /// The bubble's face or countdown, for a taken land.
  void showHolder(int slot);
  void trackMyLand(int slot);

  OCCAreaLayerInfo m_areaInfo;
  engine::Widget* m_bg = nullptr;
  int m_myLandIndex = 0;  // 1-based; 0 when the player holds no land here.
  engine::Label* m_myTimeLabel = nullptr;
  int m_myOccupyTime = 0;
  bool m_countdownOn = false;
};
