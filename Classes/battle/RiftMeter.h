#pragma once

#include <map>

#include "battle/Rules.h"

/// The damage and healing that one fighter has caused.
struct RiftMeterData {
  int harm = 0;
  int cure = 0;
  int id = 0;
};

/// The damage and healing meter of a battle, by camp and sole id. `BattleLogic` owns it.
class RiftMeter {
public:
  using DataMap = std::map<int, RiftMeterData>;

  void addharm(int soleId, int camp, int amount) { entry(soleId, camp).harm += amount; }
  void addcure(int soleId, int camp, int amount) { entry(soleId, camp).cure += amount; }

  const DataMap& ourMeter() const { return m_ourMeter; }
  const DataMap& peerMeter() const { return m_peerMeter; }

private:
  RiftMeterData& entry(int soleId, int camp) {
    RiftMeterData& data = (camp == battle::kPeerCamp ? m_peerMeter : m_ourMeter)[soleId];
    data.id = soleId;
    return data;
  }

  DataMap m_ourMeter;
  DataMap m_peerMeter;
};
