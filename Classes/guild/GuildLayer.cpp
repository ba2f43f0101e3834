/*
 * Shows the player's own guild and carries out what its chairman and members can do there. Buttons
 * send requests; the reply handlers change the shared state behind guild() and then redraw from it
 * with updateUI, so the widgets follow that state. Which panel and which kind of member row appear
 * depends on whether the player's id is the chairman's. The state must be filled before the window
 * enters the scene, because onEnter draws from it at once. Leaving or dissolving the guild clears
 * the state first and then closes the window.
 */
#include "guild/GuildLayer.h"

#include <fmt/format.h>

#include <utf8.h>
#include <algorithm>

#include "Public/PicturePaths.h"
#include "Public/TextCodec.h"
#include "activity/LuaLayer.h"
#include "data/GlobalUserInfo.h"
#include "data/GuildManger.h"
#include "data/GuildRules.h"
#include "data/Language.h"
#include "data/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "guild/CCGuildBossLayer.h"
#include "guild/GuildMemberCells.h"
#include "guild/GuildRankLayer.h"
#include "guild/GuildWindowParts.h"
#include "net/GameSend.h"
#include "net/MsgPool.h"
#include "net/msg/Reply.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "shell/Hub.h"
#include "ui/QorEventCenter.h"
#include "ui/RewardAlert.h"
#include "ui/UIDialogLayer.h"
#include "ui/tips/TxtTip.h"

using namespace engine;

namespace {

constexpr int kApplicantsZOrder = 10;
constexpr float kMemberListWidth = 648;
constexpr float kMemberListHeight = 203;
constexpr int kTopGuildLevel = 10;
constexpr int kNoticeCharacters = 60;

/// The inner size of a list of `count` rows in one column, never below the list's own height.
Size listSize(int count, float step, float width, float minimum) {
  // With a step of 50 and a minimum of 203, three rows give 203 and five give 250. The minimum
  // keeps a short list filled from the top.
  return {width, std::max(minimum, static_cast<float>(count) * step)};
}

std::size_t characterCount(const std::string& text) {
  // utf8::distance throws on malformed text, so validity is tested first and malformed text is
  // counted in bytes. Twenty characters of three bytes count as 20, not 60.
  return utf8::is_valid(text.begin(), text.end()) ? utf8::distance(text.begin(), text.end()) : text.size();
}

template <class Row>
Row* addMemberRow(ScrollView* list, const GuildMember& member, int index, float height) {
  Row* row = Row::create();
  row->setData(&member);
  // Heights count up from the bottom of the inner container, so index 0 is the top row. The height
  // passed in must be that of the container after it was resized for this list.
  row->setPosition({kRowX, height - static_cast<float>(index) * kMemberStep - kFirstRowY});
  list->addChild(row);
  return row;
}

}  // namespace

bool GuildLayer::init() {
  if (!QorLayer::init()) return false;
  m_root = addLayout(this, "gonghuiUI_1.json")->child("Image_3")->child("Image_diban");
  m_notice = m_root->child<TextField>("TextField_gonggao");
  m_members = m_root->child<ScrollView>("ScrollView_7");
  bindButtons();

  // The applicants' list is a layer of its own above the window, built once here. onEnter empties
  // and hides it.
  m_applicants = QorLayer::create();
  addChild(m_applicants, kApplicantsZOrder);
  Widget* list = addLayout(m_applicants, "gonghuiUI_shenqinghepaiming.json")->child("Image_168")->child("Image_bg");
  list->find<Label>("Label_title")->setText(lang("guild_applicants"));
  list->child("Button_close")->onTap(this, &GuildLayer::listCloseTouch);
  m_applicantList = list->child<ScrollView>("ScrollView_box");

  registerReplies();
  CCGuildBossLayer::readyAhead();
  return true;
}

void GuildLayer::bindButtons() {
  m_root->child("Button_guanbi")->onTap(this, &GuildLayer::close);
  // The field reports both typing and the end of editing through this one listener;
  // editNoticeCallback tells them apart.
  m_notice->addEventListener(this, &GuildLayer::editNoticeCallback);
  m_root->child("Button_qiandao")->onTap(this, &GuildLayer::qiandaoTouch);
  m_root->child("Button_paiming")->onTap(this, &GuildLayer::rankTouch);
  m_root->child("Button_3")->onTap(this, &GuildLayer::guildWarTouch);
  m_root->child("Button_2")->onTap(this, &GuildLayer::OnGuildFight);
  Widget* chairman = m_root->child("Panel_huizhang");
  chairman->child("Button_shengqing")->onTap(this, &GuildLayer::shenqingTouch);
  chairman->child("Button_jiesan")->onTap(this, &GuildLayer::breakTouch);
  m_root->child("Panel_huiyuan")->child("Button_jieguan")->onTap(this, &GuildLayer::takeOverTouch);
  Widget* experience = m_root->child("Label_gongxianzhi_0");
  // The label must have touch enabled for the listener on the next line to be called.
  experience->setTouchEnabled(true);
  experience->addTouchEventListener(this, &GuildLayer::showTipGuildLv);
}

void GuildLayer::registerReplies() {
  // The handlers are tied to reply codes rather than to the buttons, so a button's method ends
  // once its request is sent and the outcome arrives here.
  m_replies.on(game_cmd::SShiftChairman, &GuildLayer::changeMasterCallback);
  m_replies.on(game_cmd::SKickMember, &GuildLayer::kickMemberCallback);
  m_replies.on(game_cmd::SQuitGuild, &GuildLayer::goOutGuildCallback);
  m_replies.on(game_cmd::SGuildSignin, &GuildLayer::signinCallback);
  m_replies.on(game_cmd::SChangeNotice, &GuildLayer::changNoticeCallback);
  m_replies.on(game_cmd::SRequestJoinList, &GuildLayer::requestApplyerListCallback);
  m_replies.on(game_cmd::SDealJoinRequest, &GuildLayer::dealApplyerCallback);
  m_replies.on(game_cmd::SDistroyGuild, &GuildLayer::breakGuildCallback);
  m_replies.on(game_cmd::SReplaceChairman, &GuildLayer::takeGuildCallback);
  m_replies.on(game_cmd::SBeginFightBoss, &GuildLayer::OnSBeginFightBoss);
  m_replies.on(game_cmd::SFinishFightBoss, &GuildLayer::OnSFinishFightBoss);
  m_replies.on(game_cmd::SGuildScoreRank, &GuildLayer::OnSGuildScoreRank);
  m_replies.on(game_cmd::SMemberScoreRank, &GuildLayer::OnSMemberScoreRank);
}

void GuildLayer::onEnter() {
  QorLayer::onEnter();
  // Touch is turned off for the two panels themselves; showRole switches the buttons inside them
  // one by one.
  m_root->child("Panel_huizhang")->setTouchEnabled(false);
  m_root->child("Panel_huiyuan")->setTouchEnabled(false);
  updateUI();
  m_applicantList->removeAllChildren();
  m_applicants->hide();
}

// This changes only the look. The button still takes a tap after signing in, and qiandaoTouch
// answers it with a message.
void GuildLayer::updateBtnState() { m_root->child("Button_qiandao")->setBright(!guild().isSignin); }

void GuildLayer::updateGuildInfo() {
  const GuildInfo& info = guild().ginfo;
  m_root->child<Label>("Label_mingcheng")->setText(info.name);
  m_root->child<AtlasLabel>("AtlasLabel_id")->setText(fmt::format("{}", info.id));
  m_root->child<AtlasLabel>("AtlasLabel_lv")->setText(fmt::format("{}", info.lv));
  // Below level 10 the text is the experience over what the next level needs; at level 10 it is
  // empty.
  const std::string experience =
      info.lv < kTopGuildLevel ? fmt::format("{}/{}", info.exp, guild().getLvUpExp(info.lv)) : std::string();
  m_root->child<Label>("Label_gongxianzhi_0")->setText(experience);
  m_root->child<ImageView>("Image_zhenying")->loadTexture(getCampPath(info.camp));
  m_root->child<AtlasLabel>("AtlasLabel_num1")->setText(fmt::format("{}", info.num));
  m_root->child<AtlasLabel>("AtlasLabel_num1_2")->setText(fmt::format("{}", guild().getConfig(info.lv)->max_member_number));
  m_root->child<Label>("Label_zi1_0")->setText(info.master_name);
  m_notice->setText(info.notice);
  // The counter reads the field, so it has to follow the new text.
  showNoticeLength();
}

void GuildLayer::showNoticeLength() {
  const auto count = static_cast<int>(characterCount(m_notice->getStringValue()));
  // The count is padded to two places, so 5 appears as " 5/60" and the text keeps its width up to
  // 99.
  m_root->child<Label>("Label_notice_num_0")
      ->setText(fmt::format("{}:{:2d}/{}", lang("char_length_limit"), count, kNoticeCharacters));
}

// Worked out from the ids on each call, so a change of chairman takes effect at the next updateUI.
bool GuildLayer::isChairman() const { return profile().nUserId == guild().ginfo.master_id; }

void GuildLayer::showRole(bool isChairman) {
  m_notice->setTouchEnabled(isChairman);
  Widget* chairman = m_root->child("Panel_huizhang");
  Widget* member = m_root->child("Panel_huiyuan");
  // Touch is switched along with visibility, because hiding a button does not stop it from taking
  // touches.
  chairman->child("Button_shengqing")->setTouchEnabled(isChairman);
  chairman->child("Button_jiesan")->setTouchEnabled(isChairman);
  member->child("Button_jieguan")->setTouchEnabled(!isChairman);
  chairman->setVisible(isChairman);
  member->setVisible(!isChairman);
}

void GuildLayer::updateUI() {
  updateBtnState();
  updateGuildInfo();
  showRole(isChairman());
  fillMembers();
}

void GuildLayer::fillMembers() {
  m_members->removeAllChildren();
  GuildManger& members = guild();
  // gmems leaves out the chairman, who is held in gMaster. Four members make five rows, and a
  // guild with nobody else still has one.
  const int count = static_cast<int>(members.gmems.size()) + 1;  // the chairman heads the list
  m_members->setInnerContainerSize(listSize(count, kMemberStep, kMemberListWidth, kMemberListHeight));
  // Read back after the resize, so that the rows are placed from the top of the container as it
  // now is.
  const float height = m_members->getInnerContainerSize().height;
  addMemberRow<MemberMasterCell>(m_members, members.gMaster, 0, height);
  const bool chairman = isChairman();
  int index = 1;
  for (const GuildMember& member : members.gmems) {
    // The row type depends on who is looking. A chairman gets the same type for everybody below
    // him; a member gets one type for himself and another for the rest.
    if (chairman) {
      addMemberRow<MemberNormalMasterCell>(m_members, member, index, height);
    } else if (member.id == profile().nUserId) {
      addMemberRow<MemberSelfCell>(m_members, member, index, height);
    } else {
      addMemberRow<MemberNormalNoramlCell>(m_members, member, index, height);
    }
    ++index;
  }
  m_members->jumpToTop();
}

void GuildLayer::close() {
  // The close button, a quit and a dissolved guild all end here, so each of them also turns the
  // main layer back on.
  removeFromParent();
  SetMainLayerEnabled(true);
}

void GuildLayer::editNoticeCallback(TextField*, TextFieldEvent event) {
  if (event == TextFieldEvent::Inserted || event == TextFieldEvent::Deleted) return showNoticeLength();
  // The notice is sent once, when the field loses the input, and not at every keystroke.
  if (event != TextFieldEvent::Detached) return;
  const std::string text = m_notice->getStringValue();
  // A notice that fails the check is not sent, and the stored one is unchanged; the text stays in
  // the field for correction.
  if (!IsUTF8Valid(text, false)) {
    UIDialogLayer::initDialog(this, UIDialogLayer::Callback{}, lang("title"), lang("guild_notice_err"), MB_ONE_BUTTON);
    return;
  }
  log("public notice");
  pro_guild::CChangeNotice request;
  request.set_new_notice(text);
  GAME_SEND(game_cmd::CChangeNotice, &request, true);
}

void GuildLayer::changNoticeCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SChangeNotice>(data, len);
  if (!reply) return;
  if (succeeded(reply)) {
    // The stored notice is replaced only now that the server has accepted it. Until then it is the
    // copy from which a refusal restores the field.
    guild().ginfo.notice = m_notice->getStringValue();
    return;
  }
  showMessage("guild_notice_edit_fail");
  m_notice->setText(guild().ginfo.notice);
  showNoticeLength();
}

void GuildLayer::qiandaoTouch() {
  if (guild().isSignin) return (void)showMessage("guild_signin_yet");
  log("send guild signin");
  GAME_SEND(game_cmd::CGuildSignin, nullptr, true);
}

void GuildLayer::signinCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SGuildSignin>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) return logRefusal(reply->ret());
  GuildManger& state = guild();
  state.isSignin = true;
  // Null when the player is not in the list; the uses below check for it.
  GuildMember* own = state.findMember(profile().nUserId);
  if (reply->has_contribution()) {
    state.gx = reply->contribution();
    // Only a member of the list counts; a guild that the player is not listed in has nothing to report.
    if (own) {
      // The reply carries the new total, while the task wants the gain: from 100 to 120 reports
      // 20. This must come before own->gx is overwritten, or the gain would be 0.
      TaskManager::getInstence()->taskProcessChange(Enum_Task_GuildSignIn, reply->contribution() - own->gx, 0);
      own->gx = reply->contribution();
    }
  }
  if (reply->has_guild_exp()) state.ginfo.exp = reply->guild_exp();
  const bool isOwnChair = own && state.ginfo.master_id == own->id;
  // The chairman's extra comes on top of the energy for the guild's level. A player who is not
  // listed gets the level's energy alone.
  const int energy = state.getConfig(state.ginfo.lv)->signin_energy + (isOwnChair ? kChairmanSigninEnergy : 0);
  RewardAlert::initWithData({{reward_type_prop, MONEY_ENERGY, energy}});
  // Redrawn after the sign-in flag, contribution and experience are all stored, so one pass shows
  // them together.
  updateUI();
  QorEventCenter::getInstence()->dispatchEvent(EVENT_NEW_CONTENT);
}

void GuildLayer::changeMasterCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SShiftChairman>(data, len);
  if (!reply || !succeeded(reply)) return;
  // changeMaster takes no argument; the member meant is named through targetId, as
  // takeGuildCallback does just before the same call.
  guild().changeMaster();
  updateUI();
}

void GuildLayer::kickMemberCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SKickMember>(data, len);
  if (!reply || !succeeded(reply)) return;
  guild().kickMember();
  updateUI();
}

void GuildLayer::goOutGuildCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SQuitGuild>(data, len);
  if (!reply || !succeeded(reply)) return;
  guild().exitGuild();
  // As the close button does: a town that a battle left rebuilt with its touches off must not stay dead.
  close();
}

void GuildLayer::breakTouch() {
  // The list holds the members other than the chairman, so a guild can be dissolved only when he
  // is alone in it.
  if (!guild().gmems.empty()) return (void)showMessage("cannot_break_guild");
  UIDialogLayer::initDialog(this, &GuildLayer::breakConform, "", lang("break_guild_conform"), MB_TWO_BUTTONS);
}

void GuildLayer::breakConform(int button) {
  // Any other button drops the request, and the guild stays as it is.
  if (button != kDialogConfirm) return;
  GAME_SEND(game_cmd::CDistroyGuild, nullptr, true);
}

void GuildLayer::breakGuildCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SDistroyGuild>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) return (void)showMessage("break_guild_fail");
  // The state is cleared only after the server has agreed; a refusal above leaves both guild and
  // window in place.
  guild().exitGuild();
  close();
  showMessage("break_guild_success");
}

void GuildLayer::takeOverTouch() { GAME_SEND(game_cmd::CReplaceChairman, nullptr, true); }

void GuildLayer::takeGuildCallback(const char* data, int len) {
  const auto reply = parseReply<pro_guild::SReplaceChairman>(data, len);
  if (!reply) return;
  if (!succeeded(reply)) return (void)showMessage("task_guild_fail");
  // The player becomes the target before changeMaster runs. updateUI then finds him to be chairman
  // and swaps the panels and the rows.
  guild().targetId = profile().nUserId;
  guild().changeMaster();
  updateUI();
}

void GuildLayer::rankTouch() { addChild(GuildRankLayer::create(), GuildRankLayer::kZOrder); }

void GuildLayer::OnGuildFight() { LuaLayer::getInstence()->OpenGuildFight(); }

void GuildLayer::showTipGuildLv(Widget* sender, TouchEvent event) {
  // The tip lasts as long as the finger is down. A cancelled touch closes it too, or it would stay
  // when the finger slides off the label.
  if (event == TouchEvent::Began) {
    TxtTip::show(lang("guild_tip_exp", guild().getConfig(guild().ginfo.lv)->daily_max_exp), sender->getTouchStartPos());
  } else if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) {
    TxtTip::close();
  }
}
