/*
 * Runs the join and create tabs by sending requests and letting the replies change what is shown.
 * Entering resets the window and asks for the waiting list; that reply either shows the pending
 * application or leads on to the guild list. Applying and cancelling return to the same two
 * states. m_waitGuildId links these steps: it is what a cancel sends, and it tells an application
 * that was answered from one that never stood. A founding that succeeds, or an application that
 * has been answered, asks for the guild's information and removes the window.
 */
#include "guild/GuildJoinCreateLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "Public/PicturePaths.h"
#include "Public/TextCodec.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "data/Language.h"
#include "data/PurchaseRules.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "guild/GuildInfoCell.h"
#include "guild/GuildRankLayer.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/error_message.pb.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "shell/TalkingData.h"
#include "ui/QorEventCenter.h"
#include "ui/UIDialogLayer.h"
#include "ui/VIPAndDiamondAlert.h"

using namespace engine;

namespace {

constexpr float kListWidth = 740;
constexpr float kListHeight = 208;  // what the list shows at once
constexpr float kRowHeight = 64;
constexpr bool kNameMode = true;
constexpr bool kTextMode = false;

void ask(game_cmd::GameCmd command) { GAME_SEND(command, nullptr, true); }

// True for empty text as well, which is why searchGuild handles the empty case before converting.
bool isAllDigits(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<GuildInfo> parsed(const google::protobuf::RepeatedPtrField<pro_guild::GuildInfo>& guilds) {
  // The records are created at full size first and then filled in place, so they keep the order of
  // the reply.
  std::vector<GuildInfo> records(guilds.size());
  for (int i = 0; i < guilds.size(); ++i) parseGuildInfo(records[i], guilds[i]);
  return records;
}

std::string fieldText(const Widget* panel, const char* name) { return panel->child<TextField>(name)->getStringValue(); }

void logRefusal(int ret) { log("err msg:%s", err_msg::Result_Name(ret).c_str()); }

}  // namespace

bool GuildJoinCreateLayer::init() {
  m_root = addLayout(this, "gonghuiUI_weijiaru.json")->child("Image_147")->child("Image_diban");
  m_joinBox = m_root->child<CheckBox>("CheckBox_3_0");
  m_createBox = m_root->child<CheckBox>("CheckBox_3");
  m_join = m_root->child("Image_jiaru");
  m_create = m_root->child("Image_chuangjian");
  // The pointers kept here belong to the layout under this layer, and the other methods use them
  // without a check, so init must have run before any of them.
  m_list = m_join->child<ScrollView>("ScrollView_16");
  m_join->child<ImageView>("Image_zhenying")->loadTexture(getCampPath(profile().nCamp));
  m_create->child<TextField>("TextField_gonggao")->setText(lang("guild_notice_default"));
  bindButtons();
  m_replies.on(game_cmd::SSearchGuild, &GuildJoinCreateLayer::searchCallback);
  m_replies.on(game_cmd::SCreateGuild, &GuildJoinCreateLayer::createGuildCallback);
  m_replies.on(game_cmd::SWaitAcceptList, &GuildJoinCreateLayer::waitAcceptCallback);
  m_replies.on(game_cmd::SCancelJoinRequest, &GuildJoinCreateLayer::cancelApplyCallback);
  m_replies.on(game_cmd::SGuildList, &GuildJoinCreateLayer::guildListCallback);
  m_replies.on(game_cmd::SRequestJoinGuild, &GuildJoinCreateLayer::doApplyCallback);
  m_replies.on(game_cmd::SCheckGuildName, &GuildJoinCreateLayer::checkNameCallback);
  return true;
}

void GuildJoinCreateLayer::bindButtons() {
  m_joinBox->addEventListener(this, [this](CheckBox* box, CheckBoxEvent event) { gotoJoin(box, event); });
  m_createBox->addEventListener(this, [this](CheckBox* box, CheckBoxEvent event) { gotoCreate(box, event); });
  m_root->child("Button_2")->onTap(this, &GuildJoinCreateLayer::close);
  m_join->child("Button_shoushuo")->onTap(this, &GuildJoinCreateLayer::searchGuild);
  m_join->child("Button_paihang")->onTap(this, &GuildJoinCreateLayer::rankTouch);
  m_join->child("Panel_1")->child("Button_cancel")->onTap(this, &GuildJoinCreateLayer::cancelApply);
  m_create->child("Button_queren")->onTap(this, &GuildJoinCreateLayer::checkName);
  m_create->child("Button_chuangjian")->onTap(this, &GuildJoinCreateLayer::createGuild);
  // This covers scrolling by the player. clearList and setGuildList change the list in code and
  // refresh the arrows themselves.
  m_list->addEventListener(this, [this](ScrollView*, ScrollEvent event) {
    if (event == ScrollEvent::Scrolling) scrollVeiewRoll();
  });
}

void GuildJoinCreateLayer::onEnter() {
  QorLayer::onEnter();
  // The reset comes before the request, so the window opens on the join tab with no pending panel
  // and no result of a name check; the reply to the request then decides between the panel and the
  // list.
  resetUI();
  ask(game_cmd::CWaitAcceptList);
}

void GuildJoinCreateLayer::resetUI() {
  showTab(true);
  showPending(false);
  m_create->child("Label_3")->setVisible(false);
}

void GuildJoinCreateLayer::showTab(bool isJoin) {
  // Both boxes are set from one flag, so exactly one is on, and it matches the enabled tab.
  m_joinBox->setSelectedState(isJoin);
  m_createBox->setSelectedState(!isJoin);
  m_join->setEnabled(isJoin);  // a hidden tab is neither drawn nor touched
  m_create->setEnabled(!isJoin);
}

void GuildJoinCreateLayer::showPending(bool isPending) {
  Widget* pending = m_join->child("Panel_1");
  pending->setVisible(isPending);
  pending->setTouchEnabled(isPending);
  pending->child("Button_cancel")->setTouchEnabled(isPending);  // a hidden button still takes touches
  m_join->child("Image_zi")->setVisible(!isPending);
}

void GuildJoinCreateLayer::gotoJoin(CheckBox*, CheckBoxEvent event) {
  // A tap on the box that is already on would leave both off. It is switched back on and the tab
  // stays as it is.
  if (event == CheckBoxEvent::Unselected) return m_joinBox->setSelectedState(true);
  showTab(true);
}

void GuildJoinCreateLayer::gotoCreate(CheckBox*, CheckBoxEvent event) {
  if (event == CheckBoxEvent::Unselected) return m_createBox->setSelectedState(true);
  showTab(false);
}

void GuildJoinCreateLayer::close() { removeFromParent(); }

void GuildJoinCreateLayer::clearList(float innerHeight) {
  m_list->removeAllChildren();
  m_list->setInnerContainerSize({kListWidth, innerHeight});
  scrollVeiewRoll();  // the arrows follow the rows that are left, not those of the last list
}

void GuildJoinCreateLayer::setGuildList(const std::vector<GuildInfo>& guilds) {
  // Three guilds need 192, so the inner height stays at 208; five need 320 and the list scrolls.
  const float height = std::max(kListHeight, kRowHeight * static_cast<float>(guilds.size()));
  clearList(height);
  for (std::size_t i = 0; i < guilds.size(); ++i) {
    GuildInfoCell* row = GuildInfoCell::create();
    row->setData(guilds[i]);
    row->setTag(static_cast<int>(i));
    // Positions count up from the bottom, so the first row sits highest. With five guilds the
    // centres run from 288 down to 32; with three, the first is at 176 and the spare room is left
    // below.
    row->setPosition({kListWidth / 2, height - kRowHeight * static_cast<float>(i) - kRowHeight / 2});
    m_list->addChild(row);
  }
  m_list->jumpToTop();
  // clearList refreshed the arrows before the jump, when the position could still be that of the
  // old list, so they are set again here.
  scrollVeiewRoll();
}

void GuildJoinCreateLayer::showSearchResult(const GuildInfo& guild) {
  clearList(kListHeight);
  GuildInfoCell* row = GuildInfoCell::create();
  row->setData(guild);
  // The centre is at 176, the same place as the first row of a list too short to scroll.
  row->setPosition({kListWidth / 2, kListHeight - kRowHeight / 2});
  m_list->addChild(row);
}

void GuildJoinCreateLayer::setWaitAcceptGuildInfo(const GuildInfo& guild) {
  // The id is kept for cancelApply, and a value above 0 makes waitAcceptCallback read a later
  // empty list as the guild's answer.
  m_waitGuildId = guild.id;
  Widget* pending = m_join->child("Panel_1");
  pending->child<Label>("Label_5")->setText(guild.name);
  pending->child<ImageView>("Image_LV_0")->loadTexture(fmt::format("gonghui/JRGUUI_{}.png", guild.lv));
  m_join->child<ImageView>("Image_zhenying")->loadTexture(getCampPath(guild.camp));
}

void GuildJoinCreateLayer::scrollVeiewRoll() {
  const float height = m_list->getInnerContainerSize().height;
  const float y = m_list->getInnerPosition().y;
  const bool overflows = height > kListHeight;
  // The inner position runs from -(height - 208) at the top to 0 at the bottom. With five rows
  // that is -112 to 0: at -112 only Image_165_0 shows, at 0 only Image_165, and in between both. A
  // list that fits shows neither.
  m_join->child("Image_165")->setVisible(overflows && y > -(height - kListHeight));
  m_join->child("Image_165_0")->setVisible(overflows && y < 0);
}

void GuildJoinCreateLayer::searchGuild() {
  const std::string text = fieldText(m_join, "TextField_shuru");
  log("search guild :%s", text.c_str());
  pro_guild::CSearchGuild request;
  // Text made of digits alone is sent as an id and never as a name.
  if (isAllDigits(text)) {
    // A number beyond any id matches no guild; it must not wrap round onto another's.
    const long long value = text.empty() ? 0 : std::stoll(text.substr(0, std::min<std::size_t>(text.size(), 12)));
    // 2147483648 is already sent as -1. Plain narrowing would turn 4294967297 into 1, the id of
    // some other guild.
    request.set_guild_id(value > INT32_MAX ? -1 : static_cast<int>(value));
  } else {
    request.set_name(text);
  }
  GAME_SEND(game_cmd::CSearchGuild, &request, true);
}

void GuildJoinCreateLayer::rankTouch() { addChild(GuildRankLayer::create(), GuildRankLayer::kZOrder); }

void GuildJoinCreateLayer::cancelApply() {
  pro_guild::CCancelJoinRequest request;
  // The panel stays up until cancelApplyCallback sees the request granted.
  request.set_guild_id(m_waitGuildId);
  GAME_SEND(game_cmd::CCancelJoinRequest, &request, true);
}

void GuildJoinCreateLayer::checkName() {
  const std::string name = fieldText(m_create, "TextField_mingcheng");
  // A name that fails the check is reported here and costs no request. The server's verdict on the
  // others appears in Label_3.
  if (!IsUTF8Valid(name, kNameMode)) return (void)showMessage("role_name_err");
  pro_guild::CCheckGuildName request;
  request.set_name(name);
  GAME_SEND(game_cmd::CCheckGuildName, &request, true);
}

void GuildJoinCreateLayer::createGuild() {
  const tagGlobalUserData& player = profile();
  // Diamonds are tested before the VIP level, so a player short of both sees the alert for
  // diamonds. Nothing is deducted here; that waits for the reply.
  if (player.nRMBCoin < kGuildPrice) return VIPAndDiamondAlert::show(false);
  if (player.nVIP < kGuildFounderVip) return VIPAndDiamondAlert::show(true);
  const std::string notice = fieldText(m_create, "TextField_gonggao");
  if (!IsUTF8Valid(notice, kTextMode)) return (void)showMessage("guild_notice_err");
  pro_guild::CCreateGuild request;
  request.set_guild_name(fieldText(m_create, "TextField_mingcheng"));
  request.set_notice(notice);
  GAME_SEND(game_cmd::CCreateGuild, &request, true);
}

void GuildJoinCreateLayer::waitAcceptCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SWaitAcceptList>(data, len);
  if (!reply) return;
  // With m_waitGuildId at 0 or -1 an empty list only means that nothing is pending, and the next
  // branch fetches the guilds. Without the test for a positive id, the first empty reply after
  // entering would close the window.
  if (reply->guilds_size() == 0 && m_waitGuildId > 0) {
    // The application shown went without a cancel: the guild has answered it. The guild's own reply opens the guild window
    // when it took the player in, and this window afresh when it did not.
    ask(game_cmd::CGuildInfo);
    removeFromParent();
    return;
  }
  if (reply->guilds_size() == 0) {
    showPending(false);
    return ask(game_cmd::CGuildList);
  }
  showPending(true);
  GuildInfo guild;
  // The list has at least one entry by now; the first is the one shown.
  parseGuildInfo(guild, reply->guilds(0));
  setWaitAcceptGuildInfo(guild);
}

void GuildJoinCreateLayer::guildListCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SGuildList>(data, len);
  // An unreadable reply leaves the rows as they are, while a reply without guilds empties the
  // list.
  if (reply) setGuildList(parsed(reply->guilds()));
}

void GuildJoinCreateLayer::searchCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SSearchGuild>(data, len);
  if (!reply) return;
  // The presence of the field tells a hit from a miss. On a miss the rows shown before the search
  // stay.
  if (!reply->has_guild_info()) return (void)showMessage("guild_search_no_result");
  GuildInfo guild;
  parseGuildInfo(guild, reply->guild_info());
  showSearchResult(guild);
}

void GuildJoinCreateLayer::doApplyCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SRequestJoinGuild>(data, len);
  if (!reply) return;
  switch (reply->ret()) {
    // The rows go at once, and the reply to the waiting list then brings up the pending panel with
    // the guild applied to.
    case err_msg::SUCCESS: clearList(kListHeight); return ask(game_cmd::CWaitAcceptList);
    case err_msg::GUILD_JOIN_REQ_MAX: return (void)showMessage("guild_apply_max");
    case err_msg::CANT_JOIN_GUILD_TODAY: return (void)showMessage("guild_cannot_apply_today");
    default: return logRefusal(reply->ret());
  }
}

void GuildJoinCreateLayer::cancelApplyCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SCancelJoinRequest>(data, len);
  if (!reply || !succeeded(reply)) return;
  showPending(false);
  // Set to -1 so that a later empty waiting list is not taken for the guild's answer, which would
  // close the window.
  m_waitGuildId = -1;
  ask(game_cmd::CGuildList);
}

void GuildJoinCreateLayer::checkNameCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SCheckGuildName>(data, len);
  if (!reply) return;
  Label* result = m_create->child<Label>("Label_3");
  // Every refusal gives the same text, whatever its code.
  result->setText(lang(succeeded(reply) ? "guild_name_check_success" : "guild_name_check_err"));
  result->setVisible(true);
}

void GuildJoinCreateLayer::createGuildCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SCreateGuild>(data, len);
  if (!reply) return;
  switch (reply->ret()) {
    case err_msg::SUCCESS: {
      TalkingData::Purchase("create guild", 1, kGuildPrice);
      tagGlobalUserData& player = profile();
      // The larger of balance and price is taken before subtracting, so the result cannot fall
      // below zero. If the price were 100, a balance of 250 would become 150 and one of 40 would
      // become 0.
      player.nRMBCoin = std::max(player.nRMBCoin, kGuildPrice) - kGuildPrice;
      // Sent after the balance is changed, so that listeners who read the profile see the new
      // amount.
      QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
      ask(game_cmd::CGuildInfo);
      removeFromParent();
      return;
    }
    case err_msg::ERROR_GUILD_NAME: showMessage("guild_name_err"); break;
    case err_msg::HAS_JOINED_GUILD: showMessage("guild_has_join"); break;
    case err_msg::ERROR_NOTICE: showMessage("guild_notice_err"); break;
    // Codes without a text of their own show the name of the result. All the failures leave the
    // window open with what the player typed.
    default: showMessageText(err_msg::Result_Name(reply->ret())); break;
  }
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}
