/*
 * Builds the rows of the guild window's member and applicant lists and sends what their buttons
 * ask for. Member rows put one MemberInfoCell at their origin and hand it the member in setData;
 * rows with buttons also keep a copy. A tap on a member row's button opens a question, and only
 * the confirming answer sends a request, while accepting or refusing an application sends at once.
 * Requests that name a player first leave his id in GuildManger, which holds one target at a time.
 * No row removes itself or edits the member list here.
 */
#include "guild/GuildMemberCells.h"

#include <fmt/format.h>

#include "Public/PicturePaths.h"
#include "data/Language.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/icons/IconParts.h"
#include "ui/icons/RoleIcon.h"

using namespace engine;

namespace {

constexpr const char* kRowPicture = "gonghui/JRGUUI_111111.png";
constexpr const char* kBadgePicture = "gonghui/JRGUUI_dengji.png";
constexpr const char* kPlatePicture = "gonghui/JRGUUI_1111112.png";
constexpr Vec2 kBadgeAt{-184, -8};
// Measured on the badge, as is kLevelAt; the name, id, plate and button positions are measured on
// the row itself.
constexpr Vec2 kHeadAt{-27, 7};
constexpr float kHeadScale = 0.4f;
constexpr Vec2 kLevelAt{28, 0};
constexpr Vec2 kNameAt{-126, 10};
constexpr Vec2 kIdAt{-125, -9};
constexpr Vec2 kPlateAt{126, 0};
constexpr Vec2 kLeftButtonAt{73, 0};
constexpr Vec2 kRightButtonAt{180, 0};
constexpr Size kNameBox{190, 20};  // up to the row's buttons
constexpr Color kInk{97, 50, 10};
constexpr Color kLevelInk{255, 253, 193};

Label* makeLabel(float fontSize, Color color, Vec2 anchor = {0.5f, 0.5f}) {
  Label* label = Label::create({}, fontSize);
  label->setColor(color);
  label->setAnchorPoint(anchor);
  return label;
}

// The left anchor makes names start at the same x whatever their length. From -126 the 190 wide
// box ends at 64, short of the left button's centre at 73, so widening it or moving the button
// needs both numbers checked.
Label* makeName() {
  Label* name = makeLabel(16, kInk, {0, 0.5f});
  name->setTextAreaSize(kNameBox);
  return name;
}

Button* addButton(Node* row, const char* normal, const char* pressed, Vec2 at, int zOrder) {
  Button* button = addAt(row, Button::create(normal, pressed), at, zOrder);
  button->setTouchEnabled(true);
  return button;
}

// The command and the message type are separate arguments, so the caller must pair them: the
// compiler accepts a mismatch. Request can be any message with set_player_id.
template <class Request>
void sendAbout(game_cmd::GameCmd command, int playerId) {
  Request request;
  request.set_player_id(playerId);
  GuildManger::getInstence()->targetId = playerId;
  GAME_SEND(command, &request, true);
}

}  // namespace

bool MemberInfoCell::init() {
  if (!Widget::init()) return false;
  ImageView* badge = addPicture(this, kBadgePicture, kBadgeAt);
  m_head = addAt(badge, RoleIcon::create(), kHeadAt);
  m_head->setScale(kHeadScale);
  m_level = addAt(badge, makeLabel(14, kLevelInk), kLevelAt, 4);
  m_name = addAt(this, makeName(), kNameAt, 5);
  // A child of the badge although it stands far to its right, so moving the badge moves the
  // contribution too.
  m_contribution = addAt(badge, makeLabel(14, kInk), {173, -1});
  m_id = addAt(this, makeLabel(14, kInk, {0, 0.5f}), kIdAt);
  return true;
}

// A null member leaves the labels and head as they were; it does not clear the row.
void MemberInfoCell::setData(const GuildMember* member) {
  if (!member) return;
  m_head->setIconId(member->icon_id);
  m_level->setText(fmt::format("{}", member->lv));
  m_name->setText(member->name);
  m_contribution->setText(fmt::format("({})", member->gx));
  m_id->setText(fmt::format("ID:{}", member->id));
}

bool MemberMasterCell::init() {
  if (!ImageView::init()) return false;
  loadTexture(kRowPicture);
  m_info = addAt(this, MemberInfoCell::create());
  addPicture(this, "gonghui/GHUI_zi.png", {132, 0}, 10);
  return true;
}

bool MemberNormalNoramlCell::init() {
  if (!ImageView::init()) return false;
  loadTexture(kRowPicture);
  m_info = addAt(this, MemberInfoCell::create());
  return true;
}

// The base goes first, because it creates the info block that setData fills. The plate has z-order
// 1 and the buttons 2, so the plate stays behind them.
bool MemberNormalMasterCell::init() {
  if (!MemberNormalNoramlCell::init()) return false;
  m_member.reset();
  addPicture(this, kPlatePicture, kPlateAt, 1);
  Button* promote = addButton(this, "gonghui/GHUI_anniu16png.png", "gonghui/GHUI_anniu10.png", kLeftButtonAt, 2);
  promote->setName("Button_setMaster");
  promote->onTap(this, &MemberNormalMasterCell::setMaster);
  Button* kick = addButton(this, "gonghui/GHUI_anniu15png.png", "gonghui/GHUI_anniu11.png", kRightButtonAt, 2);
  kick->setName("Button_kick");
  kick->onTap(this, &MemberNormalMasterCell::kickOut);
  return true;
}

// Hides the base's setData, which is not virtual: a call through a MemberNormalNoramlCell pointer
// would fill the labels but leave m_member empty, and both buttons would then do nothing. Null
// keeps the former member, in step with the labels.
void MemberNormalMasterCell::setData(const GuildMember* member) {
  MemberNormalNoramlCell::setData(member);
  if (member) m_member = *member;
}

void MemberNormalMasterCell::setMaster() {
  if (!m_member) return;
  log("set master");
  UIDialogLayer::initDialog(this, &MemberNormalMasterCell::setMasterCallback, "",
                            lang("guild_change_master_check", m_member->name), MB_TWO_BUTTONS);
}

void MemberNormalMasterCell::kickOut() {
  if (!m_member) return;
  log("kick out");
  UIDialogLayer::initDialog(this, &MemberNormalMasterCell::kickOutCallback, "", lang("guild_kick_member_check", m_member->name),
                            MB_TWO_BUTTONS);
}

// The id is read when the answer arrives, not when the question was asked, so the row must keep
// its member while a dialog is open. Any button but the confirming one ends the matter without a
// request.
void MemberNormalMasterCell::setMasterCallback(int button) {
  if (button != kDialogConfirm || !m_member) return;
  sendAbout<pro_guild::CShiftChairman>(game_cmd::CShiftChairman, m_member->id);
}

void MemberNormalMasterCell::kickOutCallback(int button) {
  if (button != kDialogConfirm || !m_member) return;
  sendAbout<pro_guild::CKickMember>(game_cmd::CKickMember, m_member->id);
}

bool MemberSelfCell::init() {
  if (!ImageView::init()) return false;
  loadTexture(kRowPicture);
  m_info = addAt(this, MemberInfoCell::create());
  addPicture(this, kPlatePicture, kPlateAt, 1);
  Button* leave = addButton(this, "gonghui/GHUI_anniu9.png", "gonghui/GHUI_anniu14.png", kRightButtonAt, 2);
  leave->setName("Button_quit");
  leave->onTap(this, &MemberSelfCell::goOutTouch);
  return true;
}

void MemberSelfCell::setData(const GuildMember* member) {
  m_info->setData(member);
  if (member) m_member = *member;
}

// Without a member set the button does nothing, so setData has to run before the row is of use.
void MemberSelfCell::goOutTouch() {
  if (!m_member) return;
  UIDialogLayer::initDialog(this, &MemberSelfCell::dialogCallback, "", lang("guild_exit_msg"), MB_TWO_BUTTONS);
}

// Quitting concerns the sender himself, so the request has no body and targetId stays untouched.
void MemberSelfCell::dialogCallback(int button) {
  if (button != kDialogConfirm) return;
  GAME_SEND(game_cmd::CQuitGuild, nullptr, true);
}

// Does not use MemberInfoCell: an application has no contribution to show, and the head is a plain
// picture loaded by path. The frame therefore is added here, at z-order 1 above the head, with the
// level at 2 above both.
bool ApplyerCell::init() {
  if (!ImageView::init()) return false;
  loadTexture(kRowPicture);
  ImageView* badge = addPicture(this, kBadgePicture, kBadgeAt);
  m_head = addAt(badge, ImageView::create(), kHeadAt);
  m_head->setScale(kHeadScale);
  addPicture(badge, "touxiang/touxiangkuang.png", {-26, 7}, 1)->setScale(kHeadScale);
  m_level = addAt(badge, makeLabel(14, kLevelInk), kLevelAt, 2);
  m_name = addAt(this, makeName(), kNameAt);
  m_id = addAt(this, makeLabel(14, kInk, {0, 0.5f}), kIdAt, 5);
  addPicture(this, kPlatePicture, kPlateAt);
  Button* accept = addButton(this, "gonghui/GH2UI_anniu1.png", "gonghui/GH2UI_anniu3.png", kRightButtonAt, 1);
  accept->setName("Button_accept");
  accept->onTap(this, &ApplyerCell::okOnTouch);
  Button* refuse = addButton(this, "gonghui/GH2UI_anniu2.png", "gonghui/GH2UI_anniu4.png", kLeftButtonAt, 1);
  refuse->setName("Button_refuse");
  refuse->onTap(this, &ApplyerCell::noOnTouch);
  return true;
}

// Fills m_applyer first; the labels and a later decision read from it and no longer from the
// message.
void ApplyerCell::setData(const pro_guild::JoinInfo& request) {
  parseApplyer(m_applyer, request);
  m_head->loadTexture(GetRoleIconPath(m_applyer.icon_id));
  m_name->setText(m_applyer.name);
  m_level->setText(fmt::format("{}", m_applyer.level));
  m_id->setText(fmt::format("ID:{}", m_applyer.player_id));
}

void ApplyerCell::okOnTouch() {
  log("ok");
  decide(true);
}

void ApplyerCell::noOnTouch() {
  log("no");
  decide(false);
}

// Stores the answer beside the target before sending, so both are in GuildManger by the time a
// reply comes. Refusing player 42 leaves targetId 42 and isAcceptTarget false, and sends the same
// pair.
void ApplyerCell::decide(bool isAccept) {
  GuildManger& guild = *GuildManger::getInstence();
  guild.targetId = m_applyer.player_id;
  guild.isAcceptTarget = isAccept;
  pro_guild::CDealJoinRequest request;
  request.set_player_id(m_applyer.player_id);
  request.set_is_accept(isAccept);
  GAME_SEND(game_cmd::CDealJoinRequest, &request, true);
}
