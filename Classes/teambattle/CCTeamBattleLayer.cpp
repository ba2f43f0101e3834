/*
 * Keeps the client's state of the team battle and draws the map from it. Replies and pushes write
 * the areas, the player's place and the kills into the members, and `OnUpdataTBMain` redraws the
 * widgets from those. The requests for videos, ranks, statistics and the way home change nothing
 * by themselves; their replies do. `init` must have found the widgets before anything is drawn,
 * and a new map's members are to be filled before it enters the scene, because `onEnter` draws
 * them. Other players' moves also change the head counts, add a report line and may send a figure
 * across the map.
 */
#include "teambattle/CCTeamBattleLayer.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "Public/PicturePaths.h"
#include "Public/TimeText.h"
#include "common/CCCatchPetRank.h"
#include "data/Config.h"
#include "data/FighterBuilding.h"
#include "data/GlobalUserInfo.h"
#include "data/Language.h"
#include "data/TeamManager.h"
#include "data/TimeSyn.h"
#include "data/TowerRules.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Picture.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/team_fight.pb.h"
#include "shell/Hub.h"
#include "teambattle/CCTBAreaMessageLayer.h"
#include "teambattle/CCTBStatisticsLayer.h"
#include "teambattle/CCTBVideoLayer.h"
#include "ui/HelpBook.h"
#include "ui/Window.h"

using namespace engine;

namespace {

/// The layout is 960 points wide: the window moves left by the margin, and its layout back.
constexpr Vec2 kShift{-120, 0};
/// The factor of the figures' turn, as the map has always drawn it.
constexpr float kDegreesPerRadian = 57.3f;
constexpr float kFigureSeconds = 1.0f;
constexpr const char* kAttackEffect = "TX_gongji_buff";
constexpr const char* kFigure = "TX_pvp";
constexpr const char* kLayout = "tuanzhanUi_main.json";

std::string armatureFile(const char* name) { return fmt::format("animation/{0}/{0}.ExportJson", name); }
/// An area's button in the holder's colours, from the dawn camp's ("g") or the dusk camp's ("r"): normal, pressed, dimmed.
std::string areaPicture(const char* tone, int look) { return fmt::format("tuanzhan/tdzzui_{}{}.png", tone, look); }
std::string areaButtonName(int area) { return fmt::format("Button_judian{}", area); }
std::string markerName(int area) { return fmt::format("Panel_wodeweizhi{}", area); }

/// Cuts a line to what the report's buffer holds, at a character's boundary.
std::string fitReportLine(std::string line) {
  // The limit leaves one byte for a terminator: a line of 255 bytes passes whole, one of 256 is
  // cut.
  if (line.size() < CCTeamBattleLayer::kReportLineBytes) return line;
  // Steps back over UTF-8 continuation bytes, so that no character is split. If a three-byte
  // character fills bytes 254 to 256, byte 255 is a continuation and byte 254 a lead, so the line
  // ends at 254 bytes and loses that character whole.
  std::size_t end = CCTeamBattleLayer::kReportLineBytes - 1;
  while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
  line.resize(end);
  return line;
}

}  // namespace

CCTeamBattleLayer* CCTeamBattleLayer::running() { return findWindow<CCTeamBattleLayer>(kTag); }

void CCTeamBattleLayer::readAhead() {
  // The layout names the dawn camp's buttons; the dusk camp's are set by code. Adding the effect ahead of its use has the
  // loader decode its pictures too.
  prepareLayoutPictures(kLayout);
  for (int look = 1; look <= 3; ++look) preparePicture(areaPicture("r", look));
  addArmatureFile(armatureFile(kAttackEffect));
}

bool CCTeamBattleLayer::init() {
  addArmatureFile(armatureFile(kAttackEffect));
  setPosition(kShift);
  Widget* root = addLayout(this, kLayout);
  // Cancels the window's own shift, so the layout stands at the canvas origin. Anything else added
  // straight to the map stands 120 to the left unless it makes up for it, as the ranking and the
  // figures do.
  root->setPosition(canvasOrigin() - kShift);
  m_body = root->child("Image_bg");
  bindButtons();

  // Index 0 is camp 1's base and index 1 the other camp's; `placePoint` picks by the same order.
  for (int i = 0; i < 2; ++i) m_campPos[i] = m_body->find(i == 0 ? "Button_sarvonel" : "Button_quembrattuan")->getPosition();
  for (int area = 1; area <= teambattle::kAreas; ++area) {
    Widget* button = m_body->find(areaButtonName(area));
    // Widget names count areas from 1, tags and `m_areas` from 0: `Button_judian3` carries tag 2,
    // which `OnButtonArea` stores as the selected area.
    button->setTag(area - 1);
    button->onTap(this, &CCTeamBattleLayer::OnButtonArea);
    Widget* marker = m_body->find(markerName(area));
    marker->setVisible(false);
    marker->setTouchEnabled(false);
    Armature* attack = Armature::create(kAttackEffect);
    // The redraw looks the effect up by this name. It plays from now on, and only its visibility
    // follows the area's state.
    attack->setName(kAttackEffect);
    // Beside the holder's banner rather than over it.
    attack->setPosition({38, 26});
    attack->setScale(0.7f);
    attack->play("buff");
    button->addChild(attack);
  }

  m_countdown = m_body->find<Label>("Label_zhandoushijian");
  m_kills = m_body->find<Label>("Label_zhandoucishu");
  m_runningCaption = m_body->find("Label_zi1");
  m_waitingCaption = m_body->find("Label_zi3");
  // The start hours must be parsed before the first countdown, which is worked out from them, and
  // the labels above must have been found.
  ParseTime();
  updataTimeRemaining();
  return true;
}

void CCTeamBattleLayer::bindButtons() {
  m_body->find("Button_close")->onTap(this, &CCTeamBattleLayer::OnButtonClose);
  m_body->find("Button_help")->onTap(this, &CCTeamBattleLayer::OnButtonHelp);
  m_body->find("Button_tongji_0")->onTap(this, &CCTeamBattleLayer::OnButtonVideo);
  m_body->find("Button_paihangbang")->onTap(this, &CCTeamBattleLayer::OnButtonRank);
  m_body->find("Button_tongji")->onTap(this, &CCTeamBattleLayer::OnButtonStatistical);
  m_backButton = m_body->find("Button_back");
  // Off until a redraw finds the player in an area, since from the base there is nowhere to go
  // back to.
  m_backButton->setTouchEnabled(false);
  m_backButton->setBright(false);
  m_backButton->onTap(this, &CCTeamBattleLayer::OnButtonBack);
}

void CCTeamBattleLayer::onEnter() {
  TouchGroup::onEnter();
  schedule(&CCTeamBattleLayer::updateRun, 1.0f);
  // The clock was drawn before the reply filled the areas: a window's round shows at once, not a second later.
  updataTimeRemaining();
  OnUpdataTBMain();
}

void CCTeamBattleLayer::OnReturnFromBattle(EnumPKStart) { OnUpdataTBMain(); }

// Redraws the whole map from the members and changes none of them, so it can be called after any
// change, as often as needed. The countdown is not part of it.
void CCTeamBattleLayer::OnUpdataTBMain() {
  for (int i = 0; i < teambattle::kAreas; ++i) {
    const TBAreaInfo& record = m_areas[i];
    auto* button = m_body->find<Button>(areaButtonName(i + 1));
    const char* tone = record.their == teambattle::kWhite ? "g" : "r";
    button->loadTextures(areaPicture(tone, 1), areaPicture(tone, 2), areaPicture(tone, 3));
    // All the markers are hidden first, and the one for the current place is shown after the loop;
    // otherwise the marker of the area just left would stay.
    m_body->find(markerName(i + 1))->setVisible(false);
    if (Node* attack = button->tryChild<Node>(kAttackEffect)) attack->setVisible(record.state == teambattle::kFighting);
    Widget* panel = button->child("Image_bg");
    // An area that takes no part has no share of people to show, so its bar is hidden and its
    // percentage is not worked out.
    panel->setVisible(record.state != teambattle::kStoredNoPart);
    if (panel->isVisible()) panel->find<LoadingBar>("ProgressBar_11")->setPercent(GetAreaPeoplePercent(i));
  }
  // Places count from 1 here and 0 is the base, which has no marker.
  if (teambattle::isArea(m_curMove)) {
    Widget* marker = m_body->find(markerName(m_curMove));
    marker->setVisible(true);
    marker->find<ImageView>("Image_touxiangkuang")->loadTexture(GetRoleIconPath(profile().nIconID));
  }
  m_backButton->setTouchEnabled(m_curMove != 0);
  m_backButton->setBright(m_curMove != 0);
  m_kills->setText(fmt::format("{}", m_killNum));
}

void CCTeamBattleLayer::updateRun(float) { updataTimeRemaining(); }

void CCTeamBattleLayer::ParseTime() {
  m_startHours = teambattle::parseStartHours(Config::getInstence()->getConstDataStr("team_time"));
}

// Returns the time left and writes into `state` what that time counts towards. Whether any area is
// still fighting goes into the sum along with the hours and the server's clock.
int CCTeamBattleLayer::getTimeRemaining(int& state) const {
  const auto now = teambattle::localTimeOfDay(TimeSyn::getInstence()->getNowServerTime());
  return teambattle::timeRemaining(m_startHours, now, !isAllAreaNoBattle(), state);
}

void CCTeamBattleLayer::updataTimeRemaining() {
  // The call inside also updates `m_timeState`, so the captions must be set after it: 1 shows the
  // running one, 2 the waiting one, and any other value neither.
  m_countdown->setText(GetTimeString(kHoursMinutesSeconds, getTimeRemaining(m_timeState)));
  m_runningCaption->setVisible(m_timeState == 1);
  m_waitingCaption->setVisible(m_timeState == 2);
}

int CCTeamBattleLayer::GetAreaPeoplePercent(int index) const {
  // The index counts from 0; `at` throws for one outside the six areas.
  const TBAreaInfo& record = m_areas.at(index);
  return teambattle::peoplePercent(record.state, record.their, record.white_num, record.black_num);
}

bool CCTeamBattleLayer::isAllAreaNoBattle() const {
  return std::ranges::none_of(m_areas, [](const TBAreaInfo& record) { return record.state == teambattle::kFighting; });
}

// Takes the place from the server's answer, 0 for the base. The pop-up is told last, when the
// place, the cooldown and the fighters are already up to date.
void CCTeamBattleLayer::OnMoveSucc(int area) {
  if (!teambattle::isPlace(area)) return;
  m_curMove = area;
  // The cooldown belongs to the map, so that a pop-up closed by a push meanwhile loses nothing. Going home starts none.
  if (area != 0) m_moveTime = TimeSyn::getInstence()->getNowServerTime();
  // Coming home makes the fighters whole again.
  if (area == 0) OnResetPet();
  OnUpdataTBMain();
  if (CCTBAreaMessageLayer* popup = m_areaLayer) popup->OnMoveSucc();
}

void CCTeamBattleLayer::sendResetCD() {
  // Marks the request as pending; `OnResetTime` ignores a reply that finds no such mark.
  m_resetAsked = true;
  GAME_SEND(game_cmd::CResetCD, nullptr, true);
}

// The pending mark is cleared even when the server refuses, so one request can cost one price at
// most: of two successful replies to it, the first takes the diamonds and the second returns
// early.
void CCTeamBattleLayer::OnResetTime(bool ok) {
  // The paid reset belongs to the map: a push may have closed the pop-up while the reply was on its way. The reply carries
  // no total, so one that nobody asked for must not take the price again.
  if (!std::exchange(m_resetAsked, false) || !ok) return;
  m_moveTime = 0;
  profile().nRMBCoin -= Config::getInstence()->getConstDataInt("team_cd_diamond");
  OnUpdataTBMain();
  if (CCTBAreaMessageLayer* popup = m_areaLayer) popup->OnResetTime(ok);
}

// Replaces the fighters, wounds included, with the present team at full strength. It also serves
// when the server's answer lists no fighters.
void CCTeamBattleLayer::OnResetPet() { m_petList = tower::unwounded(teamFighters(*TeamManager::getInstence())); }

void CCTeamBattleLayer::OnOpenArea() {
  // An open area pop-up is kept, unlike the statistics and the videos, which are replaced because
  // their data is handed over at creation.
  if (m_areaLayer) return;
  CCTBAreaMessageLayer* popup = CCTBAreaMessageLayer::create();
  if (!popup) return;
  m_areaLayer = popup;
  addChild(popup);
}

void CCTeamBattleLayer::OnOpenStatistics(int whiteWin, int blackWin, int whiteLoss, int blackLoss) {
  if (m_statisticsLayer) m_statisticsLayer->removeFromParent();
  CCTBStatisticsLayer* popup = CCTBStatisticsLayer::create(whiteWin, blackWin, whiteLoss, blackLoss);
  m_statisticsLayer = popup;
  if (popup) addChild(popup);
}

void CCTeamBattleLayer::OnOpenVideo(std::vector<TBVideoInfo> list) {
  if (m_videoLayer) m_videoLayer->removeFromParent();
  CCTBVideoLayer* popup = CCTBVideoLayer::create(std::move(list));
  // Assigned even when creation failed, so the member does not go on pointing to the list just
  // removed.
  m_videoLayer = popup;
  if (popup) addChild(popup);
}

// No member holds the ranking, so `isAnyPopupOpen` does not count it and figures still run beneath
// it: they are added at order 0, the ranking at 1.
void CCTeamBattleLayer::OnOpenRank(std::vector<CatchPetRank> rows) {
  CCCatchPetRank* ranking = CCCatchPetRank::create(std::move(rows), m_selfRank);
  if (!ranking) return;
  ranking->setPosition(-kShift);
  addChild(ranking, 1);
}

// Clearing the pointer at once lets `OnOpenArea` open a new pop-up straight away, whenever the old
// object is really freed.
void CCTeamBattleLayer::OnButtonAreaClose() {
  if (CCTBAreaMessageLayer* popup = m_areaLayer) popup->removeFromParent();
  m_areaLayer = nullptr;
}

void CCTeamBattleLayer::OnButtonStatisticsClose() {
  if (CCTBStatisticsLayer* popup = m_statisticsLayer) popup->removeFromParent();
  m_statisticsLayer = nullptr;
}

void CCTeamBattleLayer::OnButtonVideoClose() {
  if (CCTBVideoLayer* popup = m_videoLayer) popup->removeFromParent();
  m_videoLayer = nullptr;
}

void CCTeamBattleLayer::OnButtonClose() {
  // The removal may free the map, so nothing after it may touch a member.
  removeFromParent();
  SetMainLayerEnabled(true);
}

void CCTeamBattleLayer::OnButtonHelp() { HelpBook::createAndAddToCurrentScene(HELP_TEAM_BATTLE); }

void CCTeamBattleLayer::OnButtonVideo() {
  pro_team_fight::CGetReplayerList request;
  request.set_area_id(0);
  GAME_SEND(game_cmd::CGetReplayerList, &request, true);
}

void CCTeamBattleLayer::OnButtonRank() { GAME_SEND(game_cmd::CKillTop, nullptr, true); }

void CCTeamBattleLayer::OnButtonStatistical() { GAME_SEND(game_cmd::CTeamFightInfo, nullptr, true); }

void CCTeamBattleLayer::OnButtonBack() {
  // At the base there is nothing to ask for. Otherwise the place stays as it is until the server's
  // answer reaches `OnMoveSucc`.
  if (m_curMove == 0) return;
  pro_team_fight::CMove request;
  request.set_area_id(0);
  GAME_SEND(game_cmd::CMove, &request, true);
}

void CCTeamBattleLayer::OnButtonArea(Widget* sender) {
  // Stored before the pop-up is created, so that it can already be read while the pop-up is being
  // built.
  m_seleArea = sender->getTag();
  OnOpenArea();
}

// The report and the figures.

std::string CCTeamBattleLayer::getCampName(int camp) { return lang(camp == teambattle::kWhite ? "TB_Camp_1" : "TB_Camp_2"); }

// The index counts from 0, and one outside the map is ignored. Any camp other than camp 1 is
// counted as camp 2, here and in `RemovePeople`.
void CCTeamBattleLayer::AddPeople(int camp, int index) {
  if (index < 0 || index >= teambattle::kAreas) return;
  int& count = camp == teambattle::kWhite ? m_areas[index].white_num : m_areas[index].black_num;
  ++count;
}

void CCTeamBattleLayer::RemovePeople(int camp, int index) {
  if (index < 0 || index >= teambattle::kAreas) return;
  int& count = camp == teambattle::kWhite ? m_areas[index].white_num : m_areas[index].black_num;
  // A push and the last snapshot may disagree: a count never goes below nobody.
  count = std::max(count - 1, 0);
}

void CCTeamBattleLayer::addReportLine(std::string line) {
  // Makes room before adding: with ten lines held the oldest goes, so the list never grows past
  // ten.
  if (std::ssize(m_reportList) > kReportLines - 1) m_reportList.erase(m_reportList.begin());
  line = fitReportLine(std::move(line));
  m_reportList.push_back(line);
  // An open statistics pop-up gets the line as it was cut and stored, so both show the same text.
  if (CCTBStatisticsLayer* popup = m_statisticsLayer) popup->addBattleReport(line);
}

// Places are 0 for a base and 1 to 6 for an area. A move from 2 to 5 takes one from index 1 and
// adds one to index 4; a move out of the base only adds. A move with an unknown place changes
// nothing at all.
void CCTeamBattleLayer::OnMoveOtherArmature(int camp, int src, int dest, const std::string& name) {
  if (!teambattle::isPlace(src) || !teambattle::isPlace(dest)) return;
  const bool backToBase = src != 0 && dest == 0;
  if (src != 0) RemovePeople(camp, src - 1);
  if (dest != 0) AddPeople(camp, dest - 1);
  addReportLine(lang(backToBase ? "TB_battle_report_5" : "TB_battle_report_4", getCampName(camp), name));
  OnUpdataTBMain();
  if (CCTBAreaMessageLayer* popup = m_areaLayer) popup->OnupdataPeople();

  // The counts and the report above are kept up in every case; only the running figure is left out
  // while a pop-up covers the map or the map is hidden.
  if (isAnyPopupOpen() || !isVisible()) return;
  const Vec2 target = placePoint(camp, dest);
  addArmatureFile(armatureFile(kFigure));
  Armature* figure = Armature::create(kFigure);
  figure->play(camp == teambattle::kWhite ? "hongqiu" : "lanqiu");
  const Vec2 start = placePoint(camp, src);
  figure->setPosition(start);
  const float dx = start.x - target.x;
  const float dy = start.y - target.y;
  // The angle points from the target back to the start. Running straight right, `dx` is negative
  // and the turn is about 180, so the rotation is about 0. Running straight left the turn is 0,
  // and the figure is mirrored instead of being turned upside down.
  const float turn = std::atan2(dy, dx) * kDegreesPerRadian;
  if (dx > 0) {
    figure->setRotation(360 - turn);
    figure->setScaleX(-1);
  } else {
    figure->setRotation(180 - turn);
  }
  // The figure removes itself on arrival, through an action that it runs itself.
  figure->runAction(act::sequence({act::moveTo(kFigureSeconds, target), act::call([this, figure] { OnMoveOver(figure); })}));
  addChild(figure, 0);
}

// Converts a position within the layout's body to the map's own coordinates, where the figures are
// added. With 960 by 640 visible the offset is 600 and 320: half the screen, plus the 120 by which
// the window is shifted.
Vec2 CCTeamBattleLayer::placePoint(int camp, int place) const {
  const Size visible = visibleSize();
  const Vec2 offset{std::trunc(visible.width / 2 + 120), std::trunc(visible.height / 2)};
  const Vec2 point =
      place != 0 ? m_body->find(areaButtonName(place))->getPosition() : m_campPos[camp == teambattle::kWhite ? 0 : 1];
  return point + offset;
}

void CCTeamBattleLayer::OnMoveOver(Node* figure) { figure->removeFromParent(); }

void CCTeamBattleLayer::OnKillBroadCast(const std::string& nameA, int campA, const std::string& nameB, int campB, int killNum,
                                        int flag) {
  const std::string a = getCampName(campA);
  const std::string b = getCampName(campB);
  // Flag 2 has its own wording and comes before the count. Otherwise a count of 2 or more is named
  // in the line, and a lower one gets the plain wording.
  if (flag == 2) return addReportLine(lang("TB_battle_report_3", a, nameA, b, nameB));
  if (killNum < 2) return addReportLine(lang("TB_battle_report_1", a, nameA, b, nameB));
  addReportLine(lang("TB_battle_report_2", a, nameA, b, nameB, killNum));
}
