/*
 * Converts arena history packs into plain records and merges them, with fights just fought, into
 * one short list.
 */
#include "data/GlodalPVP.h"

#include <algorithm>

#include "net/msg/pvp.pb.h"

namespace {

constexpr size_t kFightsKept = 6;

}  // namespace

tagHistoryInfo readHistoryInfo(const pro_pvp::PVPHistoryPack& pack) {
  return {
      .replayer_id = pack.replayer_id(),
      .attack_player_id = pack.attack_player_id(),
      .attack_player_level = pack.attack_player_level(),
      .attack_player_icon = pack.attack_player_icon(),
      .attack_player_name = pack.attack_player_name(),
      .defend_player_id = pack.defend_player_id(),
      .defend_player_level = pack.defend_player_level(),
      .defend_player_icon = pack.defend_player_icon(),
      .defend_player_name = pack.defend_player_name(),
      .seed = pack.seed(),
      .time = pack.time(),
      .rank_change = pack.rank_change(),
      .result = pack.result(),
  };
}

void CGlodalPVP::AddHistoryInfo(const tagHistoryInfo& fight, bool fromList) {
  if (!fromList) {
    // Dropping the oldest first keeps the list at six.
    if (isFull()) m_fights.pop_back();
    m_fights.insert(m_fights.begin(), fight);
  } else if (!isFull()) {
    // A fight already added on its own can come again in the list, so its `replayer_id` decides
    // whether it is new.
    if (std::ranges::count(m_fights, fight.replayer_id, &tagHistoryInfo::replayer_id) == 0) m_fights.push_back(fight);
    // A full list needs no flag, as `isSetAllData` checks for fullness too.
    m_loaded = true;
  }
}

bool CGlodalPVP::isFull() const { return m_fights.size() >= kFightsKept; }
