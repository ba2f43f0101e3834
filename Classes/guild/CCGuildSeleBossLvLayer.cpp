/*
 * Lets the player pick the level of the next guild boss from a scrolling list and sends the choice
 * on confirming. The rows carry their level as tag, and m_selectedLevel names the one row that is
 * drawn as selected. Tapping only moves that mark; GuildManger and the server learn of it when the
 * OK button is pressed.
 */
#include "guild/CCGuildSeleBossLvLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GuildManger.h"
#include "data/Language.h"
#include "engine/ui/Widgets.h"
#include "guild/CCGuildBossLayer.h"
#include "net/GameSend.h"
#include "net/msg/game_cmd.pb.h"
#include "net/msg/guild.pb.h"

using namespace engine;

namespace {

constexpr const char* kSelectedRow = "gonghui/xuanzetiao1.png";
constexpr const char* kRow = "gonghui/xuanzetiao2.png";
constexpr int kRowZOrder = 100;
constexpr Color kInk{97, 50, 10};

}  // namespace

bool CCGuildSeleBossLvLayer::init() {
  if (!TouchGroup::init()) return false;
  const GuildInfo& guild = GuildManger::getInstence()->ginfo;
  m_selectedLevel = guild.next_boss_level;
  Widget* body = addLayout(this, "gonghuiUI_14.json")->find("Image_diban");
  body->find<Label>("Label_12")->setText(fmt::format("{}", guild.boss_level));
  body->find("Button_queding")->onTap(this, &CCGuildSeleBossLvLayer::OnButtonOK);
  m_levels = body->find<ScrollView>("ScrollView_huadong");

  // A picture made only to be measured: the height of the content has to be known before the first
  // row is placed.
  const float rowHeight = ImageView::create(kSelectedRow)->getSize().height;
  const float width = m_levels->getSize().width;
  // From the top of the list, also when a few levels leave room below them.
  const float height = std::max(m_levels->getSize().height, static_cast<float>(guild.lv) * rowHeight);
  for (int level = 1; level <= guild.lv; ++level) {
    ImageView* row = ImageView::create(level == m_selectedLevel ? kSelectedRow : kRow);
    // With rows 40 high and 20 levels in a smaller view, the height is 800, level 1 is centred at
    // 780 and level 20 at 20.
    row->setPosition({width / 2, height - rowHeight / 2 - static_cast<float>(level - 1) * rowHeight});
    row->setTag(level);
    row->setTouchEnabled(true);
    row->onTap(this, &CCGuildSeleBossLvLayer::OnSeleLv);
    Label* text = Label::create(lang("next_boss_level_X", level), 18);
    text->setColor(kInk);
    row->addChild(text);
    m_levels->addChild(row, kRowZOrder);
  }
  m_levels->setInnerContainerSize({width, static_cast<float>(guild.lv) * rowHeight});
  return true;
}

void CCGuildSeleBossLvLayer::OnSeleLv(Widget* row) {
  // Without this return, a second tap on the selected row would load the selected picture and
  // then, finding the same row as the old one, take it away again.
  if (row->getTag() == m_selectedLevel) return;
  static_cast<ImageView*>(row)->loadTexture(kSelectedRow);
  // Null when the stored next level lies outside 1 to the guild's level, as no row bears that tag.
  // The lookup needs the old m_selectedLevel, so the field changes last.
  if (auto* old = m_levels->getChildByTag<ImageView>(m_selectedLevel)) old->loadTexture(kRow);
  m_selectedLevel = row->getTag();
}

void CCGuildSeleBossLvLayer::OnButtonOK() {
  GuildInfo& guild = GuildManger::getInstence()->ginfo;
  if (m_selectedLevel != guild.next_boss_level) {
    // The boss window puts the level back if the server refuses it.
    if (auto* boss = dynamic_cast<CCGuildBossLayer*>(getParent())) boss->rememberNextLevel(guild.next_boss_level);
    // Stored at once, ahead of the reply. The old level must have been handed to the boss window
    // before this line overwrites it.
    guild.next_boss_level = m_selectedLevel;
    pro_guild::CSetGuildBossLevel request;
    request.set_boss_level(m_selectedLevel);
    GAME_SEND(game_cmd::CSetGuildBossLevel, &request, true);
  }
  // Last, because getParent above needs the layer still attached, and removal can destroy it.
  removeFromParent();
}
