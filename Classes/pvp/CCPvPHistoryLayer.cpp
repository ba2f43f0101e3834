/*
 * Builds the window of past arena fights from the records that CGlodalPVP holds, one row for each.
 * A row keeps the fight's seed and puts its id in the tags of both buttons, so a later tap does
 * not need the record. Replay hands the seed to the arena screen and then asks for the fight,
 * while sharing goes through GlobalChat. The close button calls the arena screen, which keeps the
 * pointer to this window and has to clear it.
 */
#include "pvp/CCPvPHistoryLayer.h"

#include "Public/view/ViewHelpers.h"
#include "battle_view/BattleEntrance.h"
#include "data/GlobalChat.h"
#include "data/GlobalUserInfo.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/pvp.pb.h"
#include "pvp/CCPvPLayer.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

/// A result of 0 draws the victory picture, whichever side the player was on.
constexpr int kShownAsVictory = 0;

}  // namespace

CCPvPHistoryLayer::CCPvPHistoryLayer() {
  Widget* body = addArenaLayout(this, "zhandoujilu.json")->child("Image_diban");
  body->find("Button_5")->onTap(this, [] {
    if (CCPvPLayer* arenaScreen = CCPvPLayer::running()) arenaScreen->OnCloseHistory();
  });

  auto* list = body->find<ScrollView>("ScrollView_5");
  list->setBounceEnabled(true);
  const auto& fights = CGlodalPVP::GetInstance()->GetGlobalHistoryInfo();
  const int count = static_cast<int>(fights.size());
  const Size view = list->getSize();
  const float rowHeight = view.height / 3;
  // Rows are laid down from this height, three to a view. With a view 300 high and five fights,
  // top is 500 and the row centres run from 450 to 50. With one fight top stays 300, so the row
  // sits at 250, at the top of the view and not at its bottom.
  const float top = count > 3 ? count * rowHeight : view.height;
  for (int i = 0; i < count; ++i) {
    CCHistoryCell* row = CCHistoryCell::create(fights[i]);
    row->setPosition({view.width / 2, top - rowHeight / 2 - i * rowHeight});
    list->addChild(row);
  }
  list->setInnerContainerSize({view.width, count * rowHeight});
  list->jumpToTop();
}

CCHistoryCell::CCHistoryCell(const tagHistoryInfo& record) : m_seed(record.seed) {
  loadTexture("pvp/ZDUI_diban1.png");
  // A record names both sides, and the row shows the one that is not the player: the attacker if
  // the player defended, otherwise the defender.
  const bool defended = record.defend_player_id == profile().nUserId;
  const int icon = defended ? record.attack_player_icon : record.defend_player_icon;
  const int level = defended ? record.attack_player_level : record.defend_player_level;
  const std::string& name = defended ? record.attack_player_name : record.defend_player_name;
  const bool victory = record.result == kShownAsVictory;

  addAt(this, GetUserHead(icon), {-188, 1});
  addPicture(this, "pvp/JJCUI_xiaobiaoti.png", {-208, -38});
  addAt(this, Label::create("LV:", 16), {-228, -36});
  addAt(this, Label::create(std::to_string(level), 14), {-203, -36});
  Label* nameLabel = addAt(this, Label::create(name, 18), {-125, 27});
  nameLabel->setAnchorPoint({0, 0.5f});
  keepInside(nameLabel, {200, 24});
  addPicture(this, victory ? "fanyi/PVP/ZDUI_shengli.png" : "fanyi/PVP/ZDUI_shengli2.png", {-55, -17});
  // A change of zero or less draws neither arrow nor number. The number has no sign, so the
  // outcome's picture and digits tell a rise from a fall.
  if (record.rank_change > 0) {
    addPicture(this, victory ? "pvp/ZDUI_jiantou.png" : "pvp/ZDUI_jiantou2.png", {50, -2});
    addAt(this,
          AtlasLabel::create(std::to_string(record.rank_change),
                             victory ? "gonggong/ZDUI_shuzi2.png" : "gonggong/ZDUI_shuzi1.png", {16, 22}, '0'),
          {99, -2});
  }

  Button* replay = addAt(this, Button::create("fanyi/PVP/ZDUI_anniu1.png", "fanyi/PVP/ZDUI_anniu2.png"), {188, -23});
  replay->setName("Button_replay");
  Button* share = addAt(this, Button::create("fanyi/PVP/JJCUI_anniu11.png", "fanyi/PVP/JJCUI_anniu12.png"), {188, 24});
  share->setName("Button_share");
  for (Button* button : {replay, share}) {
    button->setTag(record.replayer_id);
    button->setTouchEnabled(true);
  }
  replay->onTap(this, &CCHistoryCell::OnRePlayer);
  share->onTap(this, &CCHistoryCell::OnSendReport);
}

void CCHistoryCell::OnRePlayer(Widget* sender) {
  CCPvPLayer* arenaScreen = CCPvPLayer::running();
  if (!arenaScreen) return;
  // The reply is asked for by id alone, so the seed is left with the arena screen before the
  // request goes out.
  arenaScreen->m_seed = m_seed;
  pro_pvp::CRePlayerInfoPack request;
  request.set_replayer_id(sender->getTag());
  readArenaReplayAhead({}, {});
  GAME_SEND(game_cmd::CRePlayerInfoPack, &request, true);
}

void CCHistoryCell::OnSendReport(Widget* sender) { GlobalChat::GetInsatnce()->SendReplayer(sender->getTag(), kWorldChannel); }
