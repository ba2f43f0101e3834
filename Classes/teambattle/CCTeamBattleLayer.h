#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle_view/BattleKinds.h"
#include "common/CCCatchPetRank.h"
#include "data/GlodalTower.h"
#include "data/TeamBattleRules.h"
#include "engine/ui/TouchGroup.h"
#include "teambattle/TBVideoInfo.h"
#include "ui/WindowTags.h"

namespace engine {
class Label;
}  // namespace engine
class CCTBAreaMessageLayer;
class CCTBStatisticsLayer;
class CCTBVideoLayer;

/// One area of the map, as the server last described it and the pushes have changed it since.
struct TBAreaInfo {
  int white_num = 0;  ///< People of camp 1 in the area.
  int black_num = 0;  ///< People of camp 2.
  int state = 0;      ///< `teambattle::AreaState`, with -1 for an area that takes no part.
  int their = 0;      ///< The camp that holds it.
};

/// The camp team battle's map: six areas with each camp's share of people, where fights run, where the player stands, the
/// countdown of the round or of the next window, and the player's kills. It holds the client's side of the battle, which its
/// pop-ups read, and it turns the server's news into the battle report and the figures that run across it.
///
/// The hub scene owns it under `kTag`, where the team-battle replies find it; a fight that it starts hides it until the battle
/// screen returns. It owns its pop-ups, one of each kind at a time, and closes itself.
class CCTeamBattleLayer : public engine::TouchGroup, public BattleCaller {
public:
  static constexpr int kTag = TAG_TEAM_BATTLE;
  /// The report keeps this many lines.
  static constexpr int kReportLines = 10;
  /// A line of the report is cut to fit a buffer of this many bytes.
  static constexpr std::size_t kReportLineBytes = 256;

  static CCTeamBattleLayer* create() { return engine::create<CCTeamBattleLayer>(); }
  /// For the way in, as the map is asked for: has the loader decode what the map shows as it opens, while the answer that
  /// opens it is on its way, so that the answer's frame only builds and uploads it.
  static void readAhead();
  /// The one that is open, hidden or not, or null.
  static CCTeamBattleLayer* running();
  bool init() override;
  void onEnter() override;
  void OnReturnFromBattle(EnumPKStart kind) override;

  void OnUpdataTBMain();
  void updateRun(float);
  void ParseTime();
  int getTimeRemaining(int& state) const;
  void updataTimeRemaining();
  int GetAreaPeoplePercent(int index) const;
  bool isAllAreaNoBattle() const;

  void OnMoveSucc(int area);
  /// Asks the server to end the move cooldown for diamonds. The map pays only for a reset that it asked for.
  void sendResetCD();
  void OnResetTime(bool ok);
  void OnResetPet();

  void OnOpenArea();
  void OnOpenStatistics(int whiteWin, int blackWin, int whiteLoss, int blackLoss);
  void OnOpenVideo(std::vector<TBVideoInfo> list);
  void OnOpenRank(std::vector<CatchPetRank> rows);

  void OnButtonAreaClose();
  void OnButtonStatisticsClose();
  void OnButtonVideoClose();

  // The report and the figures of other players' moves.
  void OnMoveOtherArmature(int camp, int src, int dest, const std::string& name);
  void OnKillBroadCast(const std::string& nameA, int campA, const std::string& nameB, int campB, int killNum, int flag);
  void AddPeople(int camp, int index);
  void RemovePeople(int camp, int index);
  static std::string getCampName(int camp);
  void OnMoveOver(engine::Node* figure);

  /// Area `index` (0 to 5); the record itself, to fill from a reply.
  TBAreaInfo& area(int index) { return m_areas.at(index); }
  const TBAreaInfo& area(int index) const { return m_areas.at(index); }
  CCTBAreaMessageLayer* areaLayer() const { return m_areaLayer.get(); }
  CCTBStatisticsLayer* statisticsLayer() const { return m_statisticsLayer.get(); }
  CCTBVideoLayer* videoLayer() const { return m_videoLayer.get(); }

  std::array<TBAreaInfo, teambattle::kAreas> m_areas{};
  int m_curMove = 0;
  int m_killNum = 0;
  int m_moveTime = 0;
  std::vector<TowerPetC> m_petList;
  int m_seleArea = 0;
  int m_timeState = 0;
  std::vector<std::string> m_reportList;
  int m_selfRank = 0;
  std::vector<int> m_startHours;
  std::array<engine::Vec2, 2> m_campPos{};

private:
  void bindButtons();
  void OnButtonClose();
  void OnButtonHelp();
  void OnButtonVideo();
  void OnButtonRank();
  void OnButtonStatistical();
  void OnButtonBack();
  void OnButtonArea(engine::Widget* sender);
  void addReportLine(std::string line);
  /// The map's point of a place: an area's button, or the camp's base.
  engine::Vec2 placePoint(int camp, int place) const;
  bool isAnyPopupOpen() const { return m_areaLayer || m_videoLayer || m_statisticsLayer; }

  bool m_resetAsked = false;
  engine::Widget* m_body = nullptr;
  engine::Widget* m_backButton = nullptr;
  engine::Label* m_countdown = nullptr;
  engine::Label* m_kills = nullptr;
  engine::Widget* m_runningCaption = nullptr;
  engine::Widget* m_waitingCaption = nullptr;
  engine::WeakPtr<CCTBAreaMessageLayer> m_areaLayer;
  engine::WeakPtr<CCTBVideoLayer> m_videoLayer;
  engine::WeakPtr<CCTBStatisticsLayer> m_statisticsLayer;
};
