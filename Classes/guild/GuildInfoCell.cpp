/*
 * Draws one guild as a row and sends the application to join it. init sets up the background and
 * the Apply button once, while setData rebuilds the rest under a single child and notes the id and
 * whether the guild is full, which doApply reads on a tap. The answer to the application is
 * handled by GuildJoinCreateLayer::doApplyCallback.
 */
#include "guild/GuildInfoCell.h"

#include <fmt/format.h>

#include <algorithm>

#include "Public/PicturePaths.h"
#include "data/GuildManger.h"
#include "engine/ui/Widgets.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"
#include "ui/UIDialogLayer.h"
#include "ui/icons/IconParts.h"

using namespace engine;

namespace {

constexpr float kFontSize = 16;
constexpr Color kInk{97, 50, 10};
constexpr std::size_t kNoticeBytes = 30;

Label* addLabel(Node* row, Vec2 at, Vec2 anchor) {
  Label* label = addAt(row, Label::create({}, kFontSize), at);
  label->setColor(kInk);
  label->setAnchorPoint(anchor);
  return label;
}

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string shortNotice(const std::string& notice) {
  if (notice.size() <= kNoticeBytes) return notice;
  // With one ASCII character and ten of three bytes, 31 bytes in all, end starts at 30, on the
  // last byte of the tenth, and steps back to 28: the result keeps 28 bytes and adds the dots.
  std::size_t end = kNoticeBytes;
  while (end > 0 && isContinuationByte(notice[end])) --end;  // never cut inside a character
  return notice.substr(0, end) + "...";
}

GuildInfoCell* GuildInfoCell::create() { return engine::create<GuildInfoCell>(); }

bool GuildInfoCell::init() {
  if (!ImageView::init()) return false;
  loadTexture("gonghui/GHUI_xiaotiaoban.png");
  Button* apply = addAt(this, Button::create("gonghui/JRGUUI_anniu11.png", "gonghui/JRGUUI_anniu14.png"), {255, 0}, 10);
  apply->setName("Button_apply");
  apply->onTap(this, &GuildInfoCell::doApply);
  return true;
}

void GuildInfoCell::setData(const GuildInfo& guild) {
  // Removing the old content as one child lets a row be filled again without doubled labels; the
  // background and the button stay.
  if (m_content) m_content->removeFromParent();
  Widget* content = m_content = addAt(this, Widget::create(), {});
  m_guildId = guild.id;
  const int capacity = GuildManger::getInstence()->getConfig(guild.lv)->max_member_number;
  m_isFull = guild.num >= capacity;
  Label* name = addLabel(content, {-301, 2}, {0, 0});
  name->setText(guild.name);
  constexpr float kGap = 6;
  // A name 90 wide would give -205, so the count stays at -196; one 120 wide moves it to -175.
  const float countX = std::max(-196.f, -301 + name->getSize().width + kGap);  // a long name pushes its count along
  addLabel(content, {countX, 1}, {0, 0})->setText(fmt::format("({}/{})", guild.num, capacity));
  addAt(content, ImageView::create("gonghui/JRGUUI_wangguan.png"), {-46, 11});
  addLabel(content, {-32, 12}, {0, 0.5f})->setText(fmt::format("LV:{}", guild.master_lv));
  addLabel(content, {44, 12}, {0, 0.5f})->setText(guild.master_name);
  addAt(content, ImageView::create(fmt::format("gonghui/JRGUUI_{}.png", guild.lv)), {-293, -12});
  addLabel(content, {-280, -10}, {0, 0.5f})->setText(fmt::format("ID:{}", guild.id));
  addLabel(content, {173, -11}, {1, 0.5f})->setText(shortNotice(guild.notice));
  constexpr float kBadgeScale = 0.55f;  // the town's camp badge, at the size of a row
  addAt(content, ImageView::create(getCampPath(guild.camp)), {-330, 0})->setScale(kBadgeScale);
}

void GuildInfoCell::doApply() {
  // Fullness is as of the last setData.
  if (m_isFull) return (void)showMessage("guild_the_target_is_full");
  if (!GuildManger::getInstence()->canJoinGuild) return (void)showMessage("guild_cannot_apply_today");
  pro_guild::CRequestJoinGuild request;
  request.set_guild_id(m_guildId);
  GAME_SEND(game_cmd::CRequestJoinGuild, &request, false);  // the join request alone goes without the spinner
}
