/*
 * Asks for the guild ranking whenever the window enters the scene and rebuilds the list from the
 * reply. init finds the list and registers the reply handler, so both are ready before onEnter
 * sends the request. The handler turns the message into plain GuildRankData, adds the player's own
 * guild if needed, and passes the result to setRanks, which replaces all rows.
 */
#include "guild/GuildRankLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GuildManger.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr float kFontSize = 16;
constexpr Color kInk{97, 50, 10};
constexpr float kListWidth = 472;
constexpr float kListHeight = 350;
constexpr float kRowHeight = 56;
constexpr int kShownRanks = 15;  // a guild below these comes after them, with its own rank

Label* addLabel(Node* row, Vec2 at, Vec2 anchor) {
  Label* label = addAt(row, Label::create({}, kFontSize), at);
  label->setColor(kInk);
  label->setAnchorPoint(anchor);
  return label;
}

// The named initialisers must follow the order in which GuildRankData declares its fields, or this
// no longer compiles.
GuildRankData rankOf(const pro_guild::GuildRankInfo& info) {
  return {.guild_id = info.guild_id(),
          .level = info.level(),
          .member_number = info.member_number(),
          .guild_name = info.guild_name(),
          .chairman_name = info.chairman_name(),
          .contribution = info.contribution(),
          .rank = info.rank()};
}

}  // namespace

bool GuildRankCell::init() {
  if (!ImageView::init()) return false;
  loadTexture("gonghui/JRGUUI_111111.png");
  return true;
}

// Everything but the row picture hangs under m_content, so a second call drops the old labels and
// pictures in one step instead of stacking new ones on them.
void GuildRankCell::setData(const GuildRankData& guild) {
  if (m_content) m_content->removeFromParent();
  Widget* content = m_content = addAt(this, Widget::create(), {});
  m_guildId = guild.guild_id;
  // The member limit is looked up by guild level. With 12 members and a limit of 30 the label ends
  // in "(12/30)".
  const int capacity = GuildManger::getInstence()->getConfig(guild.level)->max_member_number;
  addLabel(content, {-222, 1}, {0, 0})->setText(fmt::format("{}({}/{})", guild.guild_name, guild.member_number, capacity));
  addAt(content, ImageView::create("gonghui/JRGUUI_wangguan.png"), {-20, 11});
  addLabel(content, {-6, 11}, {0, 0.5f})->setText(guild.chairman_name);
  // The level is part of the file name: level 3 loads gonghui/JRGUUI_3.png, so each level in use
  // needs its picture.
  addAt(content, ImageView::create(fmt::format("gonghui/JRGUUI_{}.png", guild.level)), {-214, -11});
  addLabel(content, {-202, -10}, {0, 0.5f})->setText(fmt::format("ID:{}", guild.guild_id));
  addLabel(content, {-92, -10}, {0, 0.5f})->setText(lang("guild_contribute") + std::to_string(guild.contribution));
  addAt(content, ImageView::create("gonghui/JRGUUI_1111112.png"), {132, 0});
  addAt(content, ImageView::create("gonghui/GH_paiming.png"), {183, 7});
  addAt(content, AtlasLabel::create(std::to_string(guild.rank), "gonggong/PUB_brownnum.png", {19, 20}, '0'), {183, -12});
}

bool GuildRankLayer::init() {
  Widget* body = addLayout(this, "gonghuiUI_shenqinghepaiming.json")->child("Image_168")->child("Image_bg");
  body->child("Button_close")->onTap(this, &GuildRankLayer::closeBtnTouch);
  m_list = body->child<ScrollView>("ScrollView_box");
  m_replies.on(game_cmd::SGetGuildRank, &GuildRankLayer::getRankListCallback);
  return true;
}

void GuildRankLayer::onEnter() {
  QorLayer::onEnter();
  GAME_SEND(game_cmd::CGetGuildRank, nullptr, true);
}

void GuildRankLayer::closeBtnTouch() { removeFromParent(); }

// A reply that cannot be parsed leaves the present list alone. Rows keep the order of the message;
// nothing is sorted here.
void GuildRankLayer::getRankListCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SGetGuildRank>(data, len);
  if (!reply) return;
  std::vector<GuildRankData> ranks;
  for (const pro_guild::GuildRankInfo& info : reply->rank_infos()) ranks.push_back(rankOf(info));
  // Own rank 15 adds nothing, as that place is taken to be in the list already; rank 16 adds one
  // row. Only the rank comes from the reply, the rest from GuildManger.
  if (reply->has_self_rank() && reply->self_rank() > kShownRanks) {
    const GuildManger& guild = *GuildManger::getInstence();
    ranks.push_back({.guild_id = guild.ginfo.id,
                     .level = guild.ginfo.lv,
                     .member_number = guild.ginfo.num,
                     .guild_name = guild.ginfo.name,
                     .chairman_name = guild.gMaster.name,
                     .contribution = guild.gx,  // the player's own, as the row has always shown it
                     .rank = reply->self_rank()});
  }
  setRanks(ranks);
}

void GuildRankLayer::setRanks(const std::vector<GuildRankData>& ranks) {
  m_list->removeAllChildren();
  // The content is never lower than the view, which keeps a short list at the top. Six rows need
  // 336 and get 350; sixteen get 896.
  const float height = std::max(kListHeight, kRowHeight * static_cast<float>(ranks.size()));
  m_list->setInnerContainerSize({kListWidth, height});
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    GuildRankCell* row = GuildRankCell::create();
    row->setData(ranks[i]);
    row->setTag(static_cast<int>(i));
    // y grows upwards, so rows are counted down from the top, each centred in its 56. With sixteen
    // rows the first stands at 868 and the last at 28.
    row->setPosition({kListWidth / 2 - 2, height - kRowHeight * static_cast<float>(i) - kRowHeight / 2});
    m_list->addChild(row);
  }
  m_list->jumpToTop();
}
