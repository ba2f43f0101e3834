#pragma once

#include <map>
#include <vector>

#include "login/ServerData.h"
#include "shell/QorLayer.h"

namespace engine {
class CheckBox;
class ScrollView;
}  // namespace engine

/// The server chooser (xuanfu): a column of zones of ten servers, the newest on top, and the servers of the selected one.
/// The login scene owns it and listens to its zones and slots.
///
/// Zones count from 0 at the top, indexes into the list from 0, and positions in it from 1.
class CXuanFu : public QorLayer {
public:
  static constexpr int kZoneSize = 10;
  static constexpr int kNoZone = -1;

  static CXuanFu* create() { return engine::create<CXuanFu>(); }
  bool init() override;

  /// An empty list is ignored.
  void SetServerList(const std::vector<serverData>& servers);
  const std::vector<serverData>& GetServerList() const { return m_servers; }
  void SetCurrentServer(const serverData& server) { m_current = server; }
  serverData GetCurrentServer() const { return m_current; }
  /// Leaves `server` as it is when none has that position.
  void GetCurrentServer(int position, serverData& server) const;

  /// Builds the zones and selects the current server's. False without servers.
  bool DrawServerList();
  void selectZone(int zone);

  /// The zone of a position.
  int GetButtonID(int position) const;
  /// The indexes of a zone (qu).
  void GetButtonQu(int zone, std::vector<int>& indexes) const;
  const std::map<int, std::vector<int>>& GetButtonButtonIDAndCount() const { return m_zones; }
  int GetTag() const { return m_selectedZone; }
  void SetTag(int zone) { m_selectedZone = zone; }

  engine::ScrollView* GetButtonScorll() const { return m_zoneList; }
  engine::CheckBox* zoneBox(int zone) const;
  /// One of the ten slots.
  engine::Widget* GetServerName(int slot) const;
  serverData serverIn(const engine::Widget* slot) const;

private:
  int zoneCount() const { return (static_cast<int>(m_servers.size()) + kZoneSize - 1) / kZoneSize; }
  void numberServers();
  void addZone(int zone);
  void fitZoneList();
  void clearSlots();
  bool HitButtonEnd(int zone, const std::vector<int>& indexes);
  void ScrollToPoint(int position);

  engine::ScrollView* m_zoneList = nullptr;
  float m_pitch = 0;
  std::vector<serverData> m_servers;
  serverData m_current;
  std::map<int, std::vector<int>> m_zones;
  int m_selectedZone = kNoZone;
};
